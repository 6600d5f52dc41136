#pragma once

#include <QString>
#include <string_view>

namespace sortiecraft::qt {

// Template texts follow the ampersand rule of platform/mnemonics.hpp. Qt's buttons, group boxes
// and labels that name a control read ampersands that way too; a label that names none shows its
// text literally.

// The text as it is to be seen: each "&&" becomes "&", and a single ampersand goes.
QString WithoutMnemonics(std::string_view text);

// What a QLabel is given so that it shows the text by the templates' rule.
QString LabelText(std::string_view text, bool namesControl);

} // namespace sortiecraft::qt
