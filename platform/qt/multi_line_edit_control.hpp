#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"
#include "platform/qt/typing_rules.hpp"

#include <QPlainTextEdit>

namespace sortiecraft::qt {

// A multi-line edit that applies the typing rules to what the user types or pastes; the
// program's text goes in whole.
class MultiLineEditWidget final : public QPlainTextEdit {
  public:
    MultiLineEditWidget(QWidget* parent, bool digitsOnly);

    void setLimit(int characters) { rules_.setLimit(characters); }
    // Puts the program's text in whole; while it does, isTakingProgramText holds, so that the
    // change it makes is not taken for the user's.
    void setProgramText(const QString& text);
    bool isTakingProgramText() const { return takingProgramText_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    QString admit(const QString& typed) const;

    TypingRules rules_;
    bool takingProgramText_ = false;
};

// Lines come and go separated by CR LF, as the edits of the platform the mission files come
// from hand them out, so a description read from a file is written back unchanged.
class MultiLineEditControl final : public QtControl, public platform::Edit {
  public:
    explicit MultiLineEditControl(MultiLineEditWidget* edit);

    void setText(std::string_view text) override;
    std::string text() const override;
    void setLimit(int characters) override;
    std::string foreignCharacters() const override;

  private:
    MultiLineEditWidget* edit_;
};

} // namespace sortiecraft::qt
