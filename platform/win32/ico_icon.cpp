#include "platform/win32/ico_icon.hpp"

#include <cstdlib>

namespace sortiecraft::win32 {
namespace {

// An .ico file: a 6-byte header whose last word counts the images, then a 16-byte entry for
// each: width at 0 (0 for 256), the image's size at 8 and its offset in the file at 12.
constexpr std::size_t HEADER_SIZE = 6;
constexpr std::size_t ENTRY_SIZE = 16;

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16)) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

} // namespace

HICON IconFromIco(std::span<const std::uint8_t> ico, int size) {
    if (ico.size() < HEADER_SIZE) {
        return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(ico[4] | (ico[5] << 8));
    std::span<const std::uint8_t> best;
    int bestDistance = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t entry = HEADER_SIZE + index * ENTRY_SIZE;
        if (entry + ENTRY_SIZE > ico.size()) {
            break;
        }
        const int width = ico[entry] == 0 ? 256 : ico[entry];
        const std::size_t length = Read32(ico, entry + 8);
        const std::size_t offset = Read32(ico, entry + 12);
        if (offset > ico.size() || length > ico.size() - offset) {
            continue;
        }
        const int distance = std::abs(width - size);
        if (best.empty() || distance < bestDistance) {
            best = ico.subspan(offset, length);
            bestDistance = distance;
        }
    }
    if (best.empty()) {
        return nullptr;
    }
    return CreateIconFromResourceEx(const_cast<PBYTE>(best.data()), static_cast<DWORD>(best.size()),
                                    TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}

} // namespace sortiecraft::win32
