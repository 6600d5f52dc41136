/*
 * Measures text with a line break as two characters and, by the same measure, cuts typed text down
 * to what fits.
 */
#include "platform/qt/typing_rules.hpp"

namespace sortiecraft::qt {
namespace {

qsizetype CharacterLength(QChar character) {
    return character == QLatin1Char('\n') || character == QChar::ParagraphSeparator ? 2 : 1;
}

} // namespace

QString TypingRules::admit(const QString& typed, qsizetype kept) const {
    qsizetype room = limit - kept;
    QString admitted;
    for (const QChar character : typed) {
        if (digitsOnly && (character < QLatin1Char('0') || character > QLatin1Char('9'))) {
            continue;
        }
        // With limit 5 and kept 3, "a\nb" leaves room 1 after a and -1 at the break, so only "a"
        // is admitted.
        room -= CharacterLength(character);
        if (room < 0) {
            break;
        }
        admitted += character;
    }
    return admitted;
}

qsizetype PlatformLength(const QString& text) {
    qsizetype length = 0;
    for (const QChar character : text) {
        length += CharacterLength(character);
    }
    return length;
}

} // namespace sortiecraft::qt
