#include "platform/qt/button_control.hpp"

namespace sortiecraft::qt {

RadioButtonWidget::RadioButtonWidget(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    // Qt would make every radio button of a window one exclusive set; here only a pair is one.
    setAutoExclusive(false);
}

void RadioButtonWidget::nextCheckState() {
    setChecked(true);
}

ButtonControl::ButtonControl(QAbstractButton* button) : QtControl(button), button_(button) {}

void ButtonControl::setChecked(bool checked) {
    button_->setChecked(checked);
}

bool ButtonControl::isChecked() const {
    return button_->isChecked();
}

} // namespace sortiecraft::qt
