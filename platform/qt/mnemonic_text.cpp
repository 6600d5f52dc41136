#include "platform/qt/mnemonic_text.hpp"

#include "platform/qt/text_conversion.hpp"

namespace sortiecraft::qt {

QString WithoutMnemonics(std::string_view text) {
    QString shown;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '&') {
            ++index;
            if (index == text.size()) {
                break;
            }
        }
        shown += QChar::fromLatin1(text[index]);
    }
    return shown;
}

QString LabelText(std::string_view text, bool namesControl) {
    return namesControl ? ToQString(text) : WithoutMnemonics(text);
}

} // namespace sortiecraft::qt
