#pragma once

#include <QString>
#include <limits>

namespace sortiecraft::qt {

// What typing may add to an edit. The limit binds the user only: text the program puts in is
// shown whole, and while it is at or beyond the limit the user may delete but not type.
struct TypingRules {
    static constexpr qsizetype NO_LIMIT = std::numeric_limits<qsizetype>::max();

    qsizetype limit = NO_LIMIT;
    bool digitsOnly = false;

    // A limit of 0 or less lifts the limit, as on the platform the templates come from.
    void setLimit(int characters) { limit = characters > 0 ? characters : NO_LIMIT; }

    // The part of typed or pasted text the edit takes when kept characters of its text stay
    // around it: only 0-9 where digits are asked for, and no more than the limit leaves room
    // for, a line break counting as the two characters CR LF it becomes. A character a mission
    // file cannot hold is taken too, so that the store can name it to the user rather than
    // drop it unseen.
    QString admit(const QString& typed, qsizetype kept) const;
};

// A line break counts twice, as in the CR LF text the platform hands out.
qsizetype PlatformLength(const QString& text);

} // namespace sortiecraft::qt
