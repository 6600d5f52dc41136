#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"
#include "platform/qt/typing_rules.hpp"

#include <QLineEdit>
#include <QValidator>

namespace sortiecraft::qt {

// Applies the typing rules to a line edit. Qt validates every change, the program's included,
// after it is made, so the validator keeps the text as it was before the change and works out
// from the two what the user typed or pasted.
class TypingValidator final : public QValidator {
  public:
    TypingValidator(QObject* parent, const TypingRules& rules);

    State validate(QString& input, int& cursor) const override;

    void setProgramChange(bool programChange) { programChange_ = programChange; }
    void setPrevious(const QString& text) { previous_ = text; }

  private:
    const TypingRules& rules_;
    QString previous_;
    bool programChange_ = false;
};

// A single-line edit.
class LineEditControl final : public QtControl, public platform::Edit {
  public:
    LineEditControl(QLineEdit* edit, bool digitsOnly);

    void setText(std::string_view text) override;
    std::string text() const override;
    void setLimit(int characters) override;
    std::string foreignCharacters() const override;

  private:
    QLineEdit* edit_;
    TypingRules rules_;
    TypingValidator* validator_;
};

} // namespace sortiecraft::qt
