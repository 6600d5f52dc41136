/*
 * Grows the one buffer that finding lines are written into, and adds the pieces that need a
 * document or a choice list. Record places are built in scratch_ first; a flight group's is then
 * remembered by position, so later findings copy it from the buffer itself.
 */
#include "check/finding_text.hpp"

#include "model/flight_group_references.hpp"

#include <algorithm>

namespace sortiecraft::check {

void Lines::CopyLong(char* to, const char* from, std::size_t count) {
    std::memcpy(to, from, count);
}

void Lines::grow(std::size_t count) {
    // Room for some four hundred findings at the first: the memory is only reserved, and a
    // mission with hundreds of findings then writes them without moving them.
    constexpr std::size_t FIRST_ROOM = 65536;
    // For a first piece of 5 characters this is max(0, max(5, 65536)) = 65536; the next growth
    // normally doubles it to 131072.
    const std::size_t capacity = std::max(2 * capacity_, std::max(size_ + count, FIRST_ROOM));
    auto data = std::make_shared_for_overwrite<char[]>(capacity);
    if (size_ != 0) {
        std::memcpy(data.get(), data_.get(), size_);
    }
    data_ = std::move(data);
    capacity_ = capacity;
}

void Lines::appendFlightGroup(const MissionDocument& document, int slot) {
    Span& place = flightGroupPlaces_[static_cast<std::size_t>(slot)];
    if (place.size == 0) {
        scratch_.clear();
        AppendFlightGroupPlace(scratch_, document, slot);
        place = {size_, scratch_.size()};
        append(scratch_);
        return;
    }
    // Grow before forming the addresses below: it replaces data_, while place.at, an offset, still
    // holds in the new buffer.
    if (place.size > capacity_ - size_) {
        grow(place.size);
    }
    std::memcpy(data_.get() + size_, data_.get() + place.at, place.size);
    size_ += place.size;
}

void Lines::appendRadioMessage(const MissionDocument& document, int slot) {
    scratch_.clear();
    AppendRadioMessagePlace(scratch_, document, slot);
    append(scratch_);
}

Text& Text::quoted(const ChoiceList& list, int value, std::string_view kind) {
    if (const std::string_view* row = list.find(value); row != nullptr) {
        return *this << "\"" << *row << "\"";
    }
    return *this << kind << " " << value;
}

} // namespace sortiecraft::check
