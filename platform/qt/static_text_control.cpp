/*
 * Keeps the text as given beside the label's converted form, so that reading it back never depends
 * on what LabelText made of it.
 */
#include "platform/qt/static_text_control.hpp"

#include "platform/qt/mnemonic_text.hpp"

namespace sortiecraft::qt {

StaticTextControl::StaticTextControl(QLabel* label, std::string_view text, bool namesControl)
    : QtControl(label), label_(label), namesControl_(namesControl) {
    setText(text);
}

void StaticTextControl::setText(std::string_view text) {
    text_ = text;
    label_->setText(LabelText(text, namesControl_));
}

} // namespace sortiecraft::qt
