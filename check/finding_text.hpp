#pragma once

#include "lists/choice_lists.hpp"
#include "model/mission_document.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// The writing of the findings' lines: the text they share, and a writer of places and sentences
// into it, for rules that write a line only once they have found something.
namespace sortiecraft::check {

// The text the findings of one check are written into, one line after another. Findings are
// written piece by piece, so a piece is copied in place, without the calls std::string makes for
// each append; the text grows by doubling.
class Lines {
  public:
    void append(std::string_view piece) {
        const std::size_t count = piece.size();
        char* const at = room(count);
        const char* const from = piece.data();
        // Most pieces are a few characters, for which a call to memcpy costs more than the copy:
        // they are copied as two words, or two half words, that may overlap. A longer piece goes
        // to memcpy out of line, where its length is not known: inlined, a literal's length makes
        // the compiler copy it with a string instruction slow to start.
        if (count > SHORT_PIECE) {
            CopyLong(at, from, count);
        } else if (count >= 8) {
            CopyOverlapping<std::uint64_t>(at, from, count);
        } else if (count >= 4) {
            CopyOverlapping<std::uint32_t>(at, from, count);
        } else if (count != 0) {
            at[0] = from[0];
            at[count / 2] = from[count / 2];
            at[count - 1] = from[count - 1];
        }
    }
    // Room for count more characters, which the caller writes at once.
    char* room(std::size_t count) {
        if (count > capacity_ - size_) {
            grow(count);
        }
        char* const at = data_.get() + size_;
        size_ += count;
        return at;
    }
    // A flight group's place, written once and copied from there for its later findings: a
    // group with findings tends to have several.
    void appendFlightGroup(const MissionDocument& document, int slot);
    void appendRadioMessage(const MissionDocument& document, int slot);
    std::size_t size() const { return size_; }
    // The text, for the findings to share.
    std::shared_ptr<const char[]> shared() const { return data_; }

  private:
    static constexpr std::size_t SHORT_PIECE = 16;

    static void CopyLong(char* to, const char* from, std::size_t count);
    // The first and the last sizeof(Word) of count characters, count at most twice that.
    template <typename Word>
    static void CopyOverlapping(char* to, const char* from, std::size_t count) {
        Word first;
        Word last;
        std::memcpy(&first, from, sizeof first);
        std::memcpy(&last, from + count - sizeof last, sizeof last);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + count - sizeof last, &last, sizeof last);
    }

    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };

    void grow(std::size_t count);

    std::shared_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    // Where a record's place is written before it is copied in.
    std::string scratch_;
    std::array<Span, MAX_FLIGHT_GROUPS> flightGroupPlaces_{};
};

// Writes into the line of the finding being made, numbers in place.
class Text {
  public:
    explicit Text(Lines& lines) : lines_(lines) {}

    Text& operator<<(std::string_view piece) {
        lines_.append(piece);
        return *this;
    }
    Text& operator<<(int number) {
        char digits[12];
        char* const end = digits + sizeof digits;
        char* first = end;
        unsigned value =
            number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
        do {
            *--first = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        if (number < 0) {
            *--first = '-';
        }
        const auto count = static_cast<std::size_t>(end - first);
        char* const at = lines_.room(count);
        for (std::size_t i = 0; i < count; ++i) {
            at[i] = first[i];
        }
        return *this;
    }
    // A list's text for a value, in quotes, or the kind and the number where the list has no row
    // for the value: "condition 45".
    Text& quoted(const ChoiceList& list, int value, std::string_view kind);
    // "flight group 3 \"Red\"", "radio message 2 \"Ambush\"".
    Text& flightGroup(const MissionDocument& document, int slot) {
        lines_.appendFlightGroup(document, slot);
        return *this;
    }
    Text& radioMessage(const MissionDocument& document, int slot) {
        lines_.appendRadioMessage(document, slot);
        return *this;
    }

  private:
    Lines& lines_;
};

// A few numbers a finding names together: the same fault in several parts of one record is one
// finding, so a record written by other rules throughout reads as one line.
template <std::size_t N> class Numbers {
  public:
    void add(int value) { values_[count_++] = value; }
    bool empty() const { return count_ == 0; }
    bool several() const { return count_ > 1; }
    int first() const { return values_[0]; }

    // "1", "1 and 2", "1, 2 and 3".
    friend Text& operator<<(Text& text, const Numbers& numbers) {
        for (std::size_t at = 0; at < numbers.count_; ++at) {
            if (at != 0) {
                text << (at + 1 == numbers.count_ ? " and " : ", ");
            }
            text << numbers.values_[at];
        }
        return text;
    }

  private:
    std::array<int, N> values_{};
    std::size_t count_ = 0;
};

} // namespace sortiecraft::check
