#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace sortiecraft::qt {

// Texts cross the platform interface as the 8-bit bytes mission files hold (Latin-1), so every
// byte a file carries survives a trip through a control unchanged.
inline QString ToQString(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The texts that name files (a title, a menu item, a message) are UTF-8, as paths are.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// The characters of text beyond Latin-1, which ToBytes turns into '?', in UTF-8.
inline std::string ForeignCharacters(const QString& text) {
    QString foreign;
    for (const QChar character : text) {
        if (character.unicode() > 0xFF) {
            foreign += character;
        }
    }
    return foreign.toStdString();
}

} // namespace sortiecraft::qt
