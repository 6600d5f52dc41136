#include "platform/qt/static_text_control.hpp"

#include "platform/qt/text_conversion.hpp"

namespace sortiecraft::qt {

StaticTextControl::StaticTextControl(QLabel* label) : QtControl(label), label_(label) {}

void StaticTextControl::setText(std::string_view text) {
    label_->setText(ToQString(text));
}

std::string StaticTextControl::text() const {
    return ToBytes(label_->text());
}

} // namespace sortiecraft::qt
