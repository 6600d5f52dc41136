/*
 * Resolves ampersands before converting to a QString, except for a label that names a control,
 * where Qt reads them itself.
 */
#include "platform/qt/mnemonic_text.hpp"

#include "platform/mnemonics.hpp"
#include "platform/qt/text_conversion.hpp"

namespace sortiecraft::qt {

QString WithoutMnemonics(std::string_view text) {
    return ToQString(platform::WithoutMnemonics(text));
}

QString LabelText(std::string_view text, bool namesControl) {
    return namesControl ? ToQString(text) : WithoutMnemonics(text);
}

} // namespace sortiecraft::qt
