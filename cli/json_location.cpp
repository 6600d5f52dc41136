#include "cli/json_location.hpp"

#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sortiecraft {

namespace {

// Walks the text as the parser reads it, and keeps how far the parser has read: an iterator
// that counts the characters taken from it.
class CountingIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator() = default;
    CountingIterator(const char* at, std::size_t* taken) : at_(at), taken_(taken) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        ++at_;
        ++*taken_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

  private:
    const char* at_ = nullptr;
    std::size_t* taken_ = nullptr;
};

// Follows the parser's events with the path of the value being read, and stops at the one
// sought. When an event comes the parser has read its token and at most one character more,
// and between tokens JSON has only blanks, commas and colons: so a value or a name starts at
// the first other character after the end of the event before it.
class PathFinder {
  public:
    using json = nlohmann::json;

    PathFinder(std::string_view text, const JsonPath& path, bool atName, const std::size_t& taken)
        : text_(text), path_(path), atName_(atName), taken_(taken) {}

    std::optional<std::size_t> found() const { return found_; }

    bool null() { return scalar(); }
    bool boolean(bool) { return scalar(); }
    bool number_integer(json::number_integer_t) { return scalar(); }
    bool number_unsigned(json::number_unsigned_t) { return scalar(); }
    bool number_float(json::number_float_t, const std::string&) { return scalar(); }
    bool string(std::string&) { return scalar(); }
    bool binary(json::binary_t&) { return scalar(); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        frames_.back().name = name;
        if (atName_ && matches()) {
            found_ = start();
            return false;
        }
        lastEnd_ = taken_;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

  private:
    struct Frame {
        bool object = false;
        std::string name;
        int index = -1;
    };

    std::size_t start() const {
        std::size_t at = lastEnd_;
        while (at < text_.size() && std::string_view(" \t\r\n,:").find(text_[at]) !=
                                        std::string_view::npos) {
            ++at;
        }
        return at;
    }

    bool matches() const {
        if (frames_.size() != path_.size()) {
            return false;
        }
        for (std::size_t k = 0; k < frames_.size(); ++k) {
            const Frame& frame = frames_[k];
            const JsonPathStep& step = path_[k];
            if (frame.object ? step.index >= 0 || step.name != frame.name
                             : step.index != frame.index) {
                return false;
            }
        }
        return true;
    }

    // A value begins: the next element of an array, or the value of the named member.
    bool begin() {
        if (!frames_.empty() && !frames_.back().object) {
            ++frames_.back().index;
        }
        if (!atName_ && matches()) {
            found_ = start();
            return false;
        }
        return true;
    }

    bool scalar() {
        if (!begin()) {
            return false;
        }
        lastEnd_ = taken_;
        return true;
    }

    bool open(bool object) {
        if (!begin()) {
            return false;
        }
        frames_.push_back(Frame{object, {}, -1});
        lastEnd_ = taken_;
        return true;
    }

    bool close() {
        frames_.pop_back();
        lastEnd_ = taken_;
        return true;
    }

    std::string_view text_;
    const JsonPath& path_;
    bool atName_;
    const std::size_t& taken_;
    std::vector<Frame> frames_;
    std::size_t lastEnd_ = 0;
    std::optional<std::size_t> found_;
};

} // namespace

TextPlace PlaceOfOffset(std::string_view text, std::size_t offset) {
    TextPlace place;
    for (std::size_t at = 0; at < offset && at < text.size(); ++at) {
        if (text[at] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

std::optional<std::size_t> OffsetOfPath(std::string_view text, const JsonPath& path,
                                        bool atName) {
    std::size_t taken = 0;
    PathFinder finder(text, path, atName, taken);
    nlohmann::json::sax_parse(CountingIterator(text.data(), &taken),
                              CountingIterator(text.data() + text.size(), &taken), &finder);
    return finder.found();
}

} // namespace sortiecraft
