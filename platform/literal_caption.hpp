#pragma once

#include <string>
#include <string_view>

namespace sortiecraft::platform {

// A caption in the toolkits' ampersand rule, where a single ampersand marks a mnemonic: each
// ampersand of the text doubled, so that the text is shown as it is.
inline std::string LiteralCaption(std::string_view text) {
    std::string caption;
    caption.reserve(text.size());
    for (const char character : text) {
        if (character == '&') {
            caption += '&';
        }
        caption += character;
    }
    return caption;
}

} // namespace sortiecraft::platform
