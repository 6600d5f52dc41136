#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"

#include <QAbstractButton>
#include <QRadioButton>

namespace sortiecraft::qt {

// A radio button that a click only ever checks, never unchecks. The window unchecks the other
// buttons of its pair itself, so that checking one from the program leaves its partner alone.
class RadioButtonWidget final : public QRadioButton {
  public:
    RadioButtonWidget(const QString& text, QWidget* parent);

  protected:
    void nextCheckState() override;
    // The arrow keys move the focus to the previous (up, left) or next (down, right) control.
    // Qt moves it among the buttons of an exclusive group only, and a pair's group is not one.
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button, check box or radio button.
class ButtonControl final : public QtControl, public platform::Button {
  public:
    explicit ButtonControl(QAbstractButton* button);

    void setChecked(bool checked) override;
    bool isChecked() const override;
    void setText(std::string_view text) override;

  private:
    QAbstractButton* button_;
};

} // namespace sortiecraft::qt
