#include "model/field_table.hpp"

#include "common/lenient_number.hpp"
#include "common/little_endian.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstdint>

namespace sortiecraft {

std::string ElementName(std::string_view array, int index) {
    // Appended piece by piece: g++ 12 at -O3 warns of overlapping copies in a chain of
    // operator+ on temporaries.
    std::string name(array);
    name += '[';
    name += std::to_string(index);
    name += ']';
    return name;
}

const FieldInfo* FindField(const std::vector<FieldInfo>& fields, const std::string& name) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const FieldInfo& field) { return field.name == name; });
    return found != fields.end() ? &*found : nullptr;
}

int ReadFieldNumber(std::span<const std::uint8_t> record, const FieldInfo& field) {
    const std::uint8_t* at = record.data() + field.offset;
    switch (field.kind) {
    case FieldKind::Number16:
        return static_cast<std::int16_t>(ReadLeUint16(at));
    case FieldKind::Number8:
        return static_cast<std::int8_t>(*at) * field.scale;
    case FieldKind::Unsigned8:
        return *at * field.scale;
    default:
        return *at;
    }
}

void WriteFieldNumber(std::span<std::uint8_t> record, const FieldInfo& field, long long value) {
    std::uint8_t* at = record.data() + field.offset;
    // A number is held to the range the field shows it in (a signed byte or int16) rather than
    // wrapping into a different number, so that what shows after a store is the nearest value
    // the field can keep to what was typed. An unsigned byte is held to 0 to 255 (a scaled one
    // to 0 to 255 units). A choice byte
    // keeps its low bits: -1 is the 255 a selector with no row stores.
    switch (field.kind) {
    case FieldKind::Number16:
        WriteLeUint16(
            at, static_cast<std::uint16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX)));
        break;
    case FieldKind::Number8:
        // A scaled number counts whole units, cut toward zero.
        *at = LowByte(std::clamp<long long>(value / field.scale, INT8_MIN, INT8_MAX));
        break;
    case FieldKind::Unsigned8:
        *at = LowByte(std::clamp<long long>(value / field.scale, 0, UINT8_MAX));
        break;
    default:
        *at = LowByte(value);
        break;
    }
}

std::string ReadFieldText(std::span<const std::uint8_t> record, const FieldInfo& field) {
    return ReadTextField(reinterpret_cast<const char*>(record.data() + field.offset), field.size);
}

void WriteFieldText(std::span<std::uint8_t> record, const FieldInfo& field,
                    const std::string& text) {
    StoreTextField(reinterpret_cast<char*>(record.data() + field.offset), field.size, text);
}

} // namespace sortiecraft