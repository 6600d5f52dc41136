/*
 * Implements a radio button whose clicks and arrow keys differ from Qt's, and a control that
 * passes checked state and caption through to a QAbstractButton.
 */
#include "platform/qt/button_control.hpp"

#include "platform/literal_caption.hpp"
#include "platform/qt/text_conversion.hpp"

#include <QKeyEvent>

namespace sortiecraft::qt {

RadioButtonWidget::RadioButtonWidget(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {}

// Qt calls this on a click. Without exclusivity the inherited version would toggle, so a second
// click on a checked button would clear it.
void RadioButtonWidget::nextCheckState() {
    setChecked(true);
}

void RadioButtonWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusNextPrevChild(false);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextPrevChild(true);
        break;
    default:
        // Space and the other keys keep Qt's handling.
        QRadioButton::keyPressEvent(event);
    }
}

ButtonControl::ButtonControl(QAbstractButton* button) : QtControl(button), button_(button) {}

void ButtonControl::setChecked(bool checked) {
    button_->setChecked(checked);
}

bool ButtonControl::isChecked() const {
    return button_->isChecked();
}

void ButtonControl::setText(std::string_view text) {
    const QString caption = ToQString(platform::LiteralCaption(text));
    if (button_->text() != caption) {
        button_->setText(caption);
    }
}

} // namespace sortiecraft::qt
