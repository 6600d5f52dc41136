#include "resources/templates.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <span>
#include <string_view>

namespace sortiecraft::resources {
namespace {

std::uint32_t Read(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = (value << 8) | bytes[offset + i];
    }
    return value;
}

std::uint32_t Read16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return Read(bytes, offset, 2);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return Read(bytes, offset, 4);
}

std::string_view Tag(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return {reinterpret_cast<const char*>(bytes.data() + offset), 4};
}

// The About sound is played straight from memory, so the file must be exactly the plain form
// every player takes: a RIFF WAVE with one format chunk and one data chunk.
TEST(AboutSound, IsAnEightBitMonoPcmWaveOfTheDocumentedLength) {
    constexpr std::size_t HEADER = 44;
    constexpr std::uint32_t SAMPLES = 12890;
    const auto wav = AboutSound();
    ASSERT_EQ(wav.size(), HEADER + SAMPLES);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8); // the rest of the file
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(Read32(wav, 16), 16u); // plain PCM format chunk
    EXPECT_EQ(Read16(wav, 20), 1u);  // PCM
    EXPECT_EQ(Read16(wav, 22), 1u);  // mono
    EXPECT_EQ(Read32(wav, 24), 11025u);
    EXPECT_EQ(Read32(wav, 28), 11025u); // bytes a second: one byte a sample
    EXPECT_EQ(Read16(wav, 32), 1u);     // bytes a frame
    EXPECT_EQ(Read16(wav, 34), 8u);     // bits a sample
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(Read32(wav, 40), SAMPLES);

    // Eight-bit samples are unsigned with silence at 128: the chime must be heard, and it must
    // end in silence so that it stops without a click.
    const auto samples = wav.subspan(HEADER);
    const auto loudest =
        std::ranges::max(samples, {}, [](std::uint8_t s) { return std::abs(s - 128); });
    EXPECT_GT(std::abs(loudest - 128), 40);
    EXPECT_EQ(samples.back(), 128);
}

// An .ico file: a directory of images, each a BMP info header, its palette, the colour bits
// and a one-bit transparency mask, both bottom row first.
TEST(ApplicationIcon, HoldsA256AndA16Colour32x32Image) {
    const auto ico = ApplicationIcon();
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Read16(ico, 0), 0u); // reserved
    EXPECT_EQ(Read16(ico, 2), 1u); // an icon, not a cursor
    ASSERT_EQ(Read16(ico, 4), 2u); // images
    ASSERT_GE(ico.size(), 6u + 2 * 16);

    const struct {
        std::uint32_t bits;
        std::uint32_t colourCount; // as the directory gives it: 0 stands for 256
    } images[] = {{8, 0}, {4, 16}};
    for (std::size_t i = 0; i < std::size(images); ++i) {
        SCOPED_TRACE(images[i].bits);
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry + 0], 32); // width
        EXPECT_EQ(ico[entry + 1], 32); // height
        EXPECT_EQ(ico[entry + 2], images[i].colourCount);
        EXPECT_EQ(ico[entry + 3], 0);          // reserved
        EXPECT_EQ(Read16(ico, entry + 4), 1u); // planes
        EXPECT_EQ(Read16(ico, entry + 6), images[i].bits);
        const std::uint32_t size = Read32(ico, entry + 8);
        const std::uint32_t offset = Read32(ico, entry + 12);

        const std::uint32_t palette = 4u << images[i].bits;
        const std::uint32_t colourBits = 32 * 32 * images[i].bits / 8;
        const std::uint32_t mask = 32 * 4; // rows of 32 bits are already 4-byte aligned
        ASSERT_EQ(size, 40 + palette + colourBits + mask);
        ASSERT_LE(std::size_t{offset} + size, ico.size());

        EXPECT_EQ(Read32(ico, offset + 0), 40u); // info header size
        EXPECT_EQ(Read32(ico, offset + 4), 32u); // width
        EXPECT_EQ(Read32(ico, offset + 8), 64u); // height of colour bits and mask together
        EXPECT_EQ(Read16(ico, offset + 12), 1u); // planes
        EXPECT_EQ(Read16(ico, offset + 14), images[i].bits);
        EXPECT_EQ(Read32(ico, offset + 16), 0u); // uncompressed
    }
}

} // namespace
} // namespace sortiecraft::resources
