#include "check/findings.hpp"

#include "model/flight_group_references.hpp"

#include <algorithm>
#include <charconv>

namespace sortiecraft::check {

void Lines::grow(std::size_t count) {
    const std::size_t capacity =
        std::max(2 * capacity_, std::max(size_ + count, std::size_t{4096}));
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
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

Text& Text::longNumber(int number) {
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, number);
    return *this << std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

Text& Text::quoted(const ChoiceList& list, int value, std::string_view kind) {
    if (const std::string_view* row = list.find(value); row != nullptr) {
        return *this << "\"" << *row << "\"";
    }
    return *this << kind << " " << value;
}

Text& Text::flightGroup(const MissionDocument& document, int slot) {
    lines_.appendFlightGroup(document, slot);
    return *this;
}

Text& Text::radioMessage(const MissionDocument& document, int slot) {
    lines_.appendRadioMessage(document, slot);
    return *this;
}

void Findings::keep(Severity severity, RecordSpot spot, std::size_t lineAt, std::size_t textAt) {
    std::vector<Finding>& found = found_[static_cast<std::size_t>(severity)];
    // Most missions have a few findings of a kind or none, some have hundreds: room for a few
    // dozen at the first spares the smallest steps of growing.
    if (found.empty()) {
        found.reserve(32);
    }
    found.push_back({severity, spot, nullptr, lineAt, textAt, lines_.size()});
}

std::vector<Finding> Findings::sorted() && {
    const std::size_t count = found_[0].size() + found_[1].size() + found_[2].size();
    if (count == 0) {
        return {};
    }
    std::vector<Finding> all;
    all.reserve(count);
    const auto lines = std::make_shared<const std::string>(lines_.view());
    for (std::vector<Finding>& found : found_) {
        for (Finding& finding : found) {
            finding.lines = lines;
            all.push_back(std::move(finding));
        }
    }
    return all;
}

void FlightGroupWhere::operator()(Text& text) const {
    text.flightGroup(document, slot);
    if (!part.empty()) {
        text << ", " << part;
        if (number != 0) {
            text << " " << number;
        }
    }
}

} // namespace sortiecraft::check
