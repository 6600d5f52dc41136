/*
 * Filters what the user types into a single-line edit while letting the program's own text through
 * whole. On each change the validator compares the new text with the one before, isolates the
 * inserted part and puts back only what the rules admit. The textChanged connection then stores
 * the result as the base for the next comparison.
 */
#include "platform/qt/line_edit_control.hpp"

#include "platform/qt/text_conversion.hpp"

#include <algorithm>

namespace sortiecraft::qt {
namespace {

qsizetype CommonPrefix(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < most && a[length] == b[length]) {
        ++length;
    }
    return length;
}

qsizetype CommonSuffix(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < most && a[a.size() - 1 - length] == b[b.size() - 1 - length]) {
        ++length;
    }
    return length;
}

} // namespace

TypingValidator::TypingValidator(QObject* parent, const TypingRules& rules)
    : QValidator(parent), rules_(rules) {}

QValidator::State TypingValidator::validate(QString& input, int& cursor) const {
    if (programChange_) {
        return Acceptable;
    }
    // The text after the cursor is what the change left alone; anchoring the unchanged tail
    // there keeps a typed character that repeats its neighbour in its place.
    const qsizetype shortest = std::min(previous_.size(), input.size());
    // Typing "a" between the letters of "aa" gives "aaa" with the cursor at 2: tail is min(2, 1,
    // 2) = 1, head is min(2, 1) = 1, and the inserted part is the one "a" at index 1.
    const qsizetype tail =
        std::min({CommonSuffix(previous_, input), input.size() - cursor, shortest});
    // Capping the head keeps it from overlapping the tail in the shorter text.
    const qsizetype head = std::min(CommonPrefix(previous_, input), shortest - tail);
    const QString inserted = input.mid(head, input.size() - head - tail);
    if (inserted.isEmpty()) {
        return Acceptable;
    }
    const QString admitted = rules_.admit(inserted, head + tail);
    if (admitted != inserted) {
        // The change is trimmed in place and still called Acceptable; answering Invalid would make
        // Qt reject all of it.
        input = input.left(head) + admitted + input.right(tail);
        cursor = static_cast<int>(head + admitted.size());
    }
    return Acceptable;
}

LineEditControl::LineEditControl(QLineEdit* edit, bool digitsOnly)
    : QtControl(edit), edit_(edit), validator_(new TypingValidator(edit, rules_)) {
    // The validator refers to rules_ rather than copying it, so this flag and later limits reach
    // it, and this control must outlive the edit's use of the validator.
    rules_.digitsOnly = digitsOnly;
    edit_->setValidator(validator_);
    QObject::connect(
        edit_, &QLineEdit::textChanged, validator_,
        [validator = validator_](const QString& text) { validator->setPrevious(text); });
}

void LineEditControl::setText(std::string_view text) {
    validator_->setProgramChange(true);
    edit_->setText(ToQString(text));
    validator_->setProgramChange(false);
}

std::string LineEditControl::text() const {
    return ToBytes(edit_->text());
}

std::string LineEditControl::foreignCharacters() const {
    return ForeignCharacters(edit_->text());
}

void LineEditControl::setLimit(int characters) {
    // Text already in the edit stays as it is; the limit counts from the next change.
    rules_.setLimit(characters);
}

} // namespace sortiecraft::qt
