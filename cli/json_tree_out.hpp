#pragma once

#include "cli/mission_json_keys.hpp"
#include "cli/text_encoding.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

// Builds a mission's JSON as a tree, for code that looks into it; the same calls as JsonTextOut.
class JsonTreeOut {
  public:
    using Json = nlohmann::ordered_json;

    Json& tree() { return root_; }

    void beginObject(std::string_view name = {}) { open(name, Json::object()); }
    void endObject() { open_.pop_back(); }
    void beginArray(std::string_view name) { open(name, Json::array()); }
    void endArray() { open_.pop_back(); }
    void number(std::string_view name, long long value) { put(name, value); }
    void text(std::string_view name, std::string_view latin1) { put(name, Latin1ToUtf8(latin1)); }
    void hex(std::string_view name, std::span<const std::uint8_t> bytes) {
        put(name, HexBytes(bytes));
    }
    void choice(std::string_view name, int value, const std::optional<std::string>& latin1) {
        put(name, Json{{json_keys::CHOICE_VALUE, value},
                       {json_keys::CHOICE_TEXT, latin1 ? Json(Latin1ToUtf8(*latin1)) : nullptr}});
    }

  private:
    // A record's names are all different, so each member goes at the end without the search for
    // an earlier one that the object's operator[] makes, which would take time in the square of
    // a record's fields.
    Json& put(std::string_view name, Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        auto& members = parent.get_ref<Json::object_t&>();
        members.emplace_back(std::string(name), std::move(value));
        return members.back().second;
    }

    // The parent does not grow while a child is open, so the child stays where it is.
    void open(std::string_view name, Json value) { open_.push_back(&put(name, std::move(value))); }

    Json root_;
    std::vector<Json*> open_;
};

} // namespace sortiecraft
