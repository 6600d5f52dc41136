#pragma once

#include <string>
#include <string_view>

namespace sortiecraft::platform {

// Template texts follow the toolkits' ampersand rule: "&&" shows one ampersand, and a single one
// marks the character after it as the mnemonic, the letter that with Alt reaches the control.

// The text as it is seen and heard: each "&&" becomes "&", and a single ampersand goes.
inline std::string WithoutMnemonics(std::string_view text) {
    std::string shown;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] == '&' && ++index == text.size()) {
            break;
        }
        shown += text[index];
    }
    return shown;
}

// The characters that single ampersands of the text mark, in order.
inline std::string MnemonicsOf(std::string_view text) {
    std::string marked;
    for (std::size_t index = 0; index + 1 < text.size(); ++index) {
        if (text[index] == '&') {
            ++index;
            if (text[index] != '&') {
                marked += text[index];
            }
        }
    }
    return marked;
}

} // namespace sortiecraft::platform
