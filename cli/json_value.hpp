#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

struct JsonMember;

// A value of a JSON text that knows where it stands in the text, so that a message about it can
// point there. Strings and names are views into the text, or into the JsonText when they had
// escapes to undo.
struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Object, Array };

    Kind kind = Kind::Null;
    std::size_t offset = 0;  // where the value starts in the text
    std::string_view source; // the value as the text writes it
    bool boolean = false;
    std::optional<long long> integer; // a number written without fraction or exponent that fits
    std::string_view string;          // UTF-8, escapes undone
    std::vector<JsonMember> members;  // in the order of the text
    std::vector<JsonValue> elements;

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }
    bool isString() const { return kind == Kind::String; }
    bool isNull() const { return kind == Kind::Null; }
    // The member of that name, the last when the text gives it twice; nullptr when none.
    const JsonValue* find(std::string_view name) const;
};

struct JsonMember {
    std::string_view name;
    std::size_t nameOffset = 0;
    JsonValue value;
};

// A JSON text read whole, or where and why it is not JSON.
class JsonText {
  public:
    // Reads text, which must outlive the result. A byte order mark before the value is allowed.
    explicit JsonText(std::string_view text);
    JsonText(const JsonText&) = delete;
    JsonText& operator=(const JsonText&) = delete;

    bool ok() const { return !errorMessage_; }
    const JsonValue& root() const { return root_; }
    std::size_t errorOffset() const { return errorOffset_; }
    const std::string& errorMessage() const { return *errorMessage_; }

  private:
    friend class JsonParser;

    JsonValue root_;
    // Strings whose escapes were undone; a deque, so that the views into them stay put.
    std::deque<std::string> unescaped_;
    std::size_t errorOffset_ = 0;
    std::optional<std::string> errorMessage_;
};

} // namespace sortiecraft
