#!/usr/bin/env python3
"""Makes the About sound (media/about.wav), the application icon (media/sortiecraft.ico) and the
desktop's icons of the same design (media/icons/: PNGs in the sizes of PNG_SIZES and an SVG).

The program embeds the sound and the .ico at build time; an install puts the desktop's icons in
the icon theme. They are kept in the repository so that a build needs no Python; run this script
again only to change them. It uses the standard library alone and draws the same bytes on every
run.
"""

import math
import struct
import wave
import zlib
from pathlib import Path

MEDIA = Path(__file__).resolve().parent / "media"
ICONS = MEDIA / "icons"

SAMPLE_RATE = 11025
SAMPLE_COUNT = 12890  # about 1.17 seconds

# The .ico's size, and the units of the design every icon scales.
ICON_SIZE = 32
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)


def chime_sample(t):
    """Two bell strikes a fifth apart, the second a moment after the first.

    Each strike is a short attack, then an exponential decay; a faint inharmonic overtone that
    dies faster gives it the colour of a bell rather than a beep.
    """
    value = 0.0
    for start, frequency in ((0.0, 1046.5), (0.14, 1568.0)):
        age = t - start
        if age < 0:
            continue
        attack = min(1.0, age / 0.004)
        value += attack * math.exp(-age / 0.28) * math.sin(2 * math.pi * frequency * age)
        overtone = math.sin(2 * math.pi * 2.76 * frequency * age)
        value += 0.2 * attack * math.exp(-age / 0.07) * overtone
    return value


def chime_samples():
    # The last 60 ms fade to silence so the sound stops without a click.
    fade = int(0.06 * SAMPLE_RATE)
    samples = bytearray()
    for n in range(SAMPLE_COUNT):
        value = 0.45 * chime_sample(n / SAMPLE_RATE)
        value *= min(1.0, (SAMPLE_COUNT - 1 - n) / fade)
        samples.append(max(0, min(255, 128 + round(127 * value))))
    return bytes(samples)


def write_sound(path):
    with wave.open(str(path), "wb") as sound:
        sound.setnchannels(1)
        sound.setsampwidth(1)  # 8-bit samples are unsigned, silence at 128
        sound.setframerate(SAMPLE_RATE)
        sound.writeframes(chime_samples())


DISC = (14, 22, 58)
DISC_CENTRE = (34, 52, 112)
RIM = (120, 170, 235)
STAR = (255, 196, 40)
STAR_CENTRE = (255, 245, 170)

# Radii in the design's units, from its centre.
DISC_RADIUS = 15.5
RIM_INNER_RADIUS = 14.1
DISC_SHADE_RADIUS = 15.0  # the disc's shade runs from DISC_CENTRE here to DISC
STAR_SHADE_RADIUS = 9.0  # and the star's from STAR_CENTRE to STAR


def star_corners():
    """A five-pointed star, point up, centred on the icon: outer and inner corners in turn."""
    cx = cy = ICON_SIZE / 2
    outer, inner = 12.5, 5.0
    corners = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        corners.append((cx + radius * math.cos(angle), cy + 0.5 + radius * math.sin(angle)))
    return corners


STAR_CORNERS = star_corners()


def star_contains(x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(STAR_CORNERS, STAR_CORNERS[1:] + STAR_CORNERS[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def mix(a, b, amount):
    return tuple(p + (q - p) * amount for p, q in zip(a, b))


def disc_colour(distance):
    if distance > RIM_INNER_RADIUS:
        return RIM
    return mix(DISC_CENTRE, DISC, min(1.0, distance / DISC_SHADE_RADIUS))


def star_colour(distance):
    return mix(STAR_CENTRE, STAR, min(1.0, distance / STAR_SHADE_RADIUS))


def icon_pixels():
    """Rows top to bottom of (colour, opaque): a gold star over a dark disc with a light rim.

    Colours are floats; each image quantises them to its own palette. The star's edge is
    smoothed by sampling each pixel 4 x 4 times.
    """
    centre = ICON_SIZE / 2
    rows = []
    for y in range(ICON_SIZE):
        row = []
        for x in range(ICON_SIZE):
            distance = math.hypot(x + 0.5 - centre, y + 0.5 - centre)
            if distance > DISC_RADIUS:
                row.append(((0, 0, 0), False))
                continue
            hits = sum(
                star_contains(x + (i + 0.5) / 4, y + (j + 0.5) / 4)
                for i in range(4)
                for j in range(4)
            )
            row.append((mix(disc_colour(distance), star_colour(distance), hits / 16), True))
        rows.append(row)
    return rows


def rounded(colour):
    return tuple(round(c) for c in colour)


def palette_256(pixels):
    """Exactly the colours the image uses; a drawing with more than 256 would need quantising.

    Black comes first, as in the 16-colour palette: transparent pixels take index 0, and the
    screen shows through unchanged only where the mask is set and the colour is black.
    """
    used = {rounded(colour) for row in pixels for colour, opaque in row if opaque}
    colours = [(0, 0, 0)] + sorted(used - {(0, 0, 0)})
    if len(colours) > 256:
        raise SystemExit(f"the icon uses {len(colours)} colours, more than 256")
    return colours + [(0, 0, 0)] * (256 - len(colours))


# Sixteen colours chosen along the disc's and the star's shades.
PALETTE_16 = [
    (0, 0, 0),
    (14, 22, 58),
    (20, 31, 76),
    (27, 41, 94),
    (34, 52, 112),
    (120, 170, 235),
    (80, 90, 100),
    (140, 120, 70),
    (200, 150, 45),
    (255, 196, 40),
    (255, 215, 80),
    (255, 230, 130),
    (255, 245, 170),
    (255, 255, 255),
    (60, 80, 130),
    (170, 150, 110),
]


def nearest(colour):
    """The entry of the 16-colour palette closest to the colour."""

    def distance(i):
        return sum((p - c) ** 2 for p, c in zip(PALETTE_16[i], colour))

    return min(range(len(PALETTE_16)), key=distance)


def dib(pixels, bits):
    """One icon image: a BMP info header, the palette, the colour rows and the 1-bit AND mask.

    Both bitmaps run bottom row first; the header's height counts both, hence twice the size.
    Transparent pixels are colour 0 with a set mask bit.
    """
    if bits == 8:
        palette = palette_256(pixels)
        index = {colour: i for i, colour in enumerate(palette)}

        def pick(colour):
            return index[rounded(colour)]

    else:
        palette = PALETTE_16
        pick = nearest

    colour_rows = bytearray()
    mask_rows = bytearray()
    for row in reversed(pixels):
        indices = [pick(colour) if opaque else 0 for colour, opaque in row]
        if bits == 8:
            colour_rows += bytes(indices)
        else:
            pairs = zip(indices[0::2], indices[1::2])
            colour_rows += bytes((left << 4) | right for left, right in pairs)
        mask = 0
        for _, opaque in row:
            mask = (mask << 1) | (0 if opaque else 1)
        mask_rows += mask.to_bytes(ICON_SIZE // 8, "big")  # rows of 32 bits need no padding

    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # size of this header
        ICON_SIZE,
        2 * ICON_SIZE,  # colour bitmap and mask together
        1,  # planes
        bits,
        0,  # uncompressed
        len(colour_rows) + len(mask_rows),
        0,
        0,
        0,  # palette entries: all 2^bits
        0,
    )
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + table + bytes(colour_rows) + bytes(mask_rows)


def write_icon(path):
    pixels = icon_pixels()
    images = [(8, dib(pixels, 8)), (4, dib(pixels, 4))]
    directory = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
    offset = len(directory) + 16 * len(images)
    for bits, image in images:
        colour_count = 0 if bits == 8 else 1 << bits  # 0 stands for 256 or more
        directory += struct.pack(
            "<BBBBHHII", ICON_SIZE, ICON_SIZE, colour_count, 0, 1, bits, len(image), offset
        )
        offset += len(image)
    path.write_bytes(directory + b"".join(image for _, image in images))


def png_rows(size):
    """Rows of RGBA bytes: the design drawn at size pixels.

    Unlike the .ico, which has no partial transparency, each pixel samples the whole design
    4 x 4 times, so the disc's edge is smoothed as well as the star's. Alpha is the share of
    samples on the disc; the colour is the mean of those samples.
    """
    scale = ICON_SIZE / size
    centre = ICON_SIZE / 2
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            total = (0.0, 0.0, 0.0)
            covered = 0
            for j in range(4):
                for i in range(4):
                    px = (x + (i + 0.5) / 4) * scale
                    py = (y + (j + 0.5) / 4) * scale
                    distance = math.hypot(px - centre, py - centre)
                    if distance > DISC_RADIUS:
                        continue
                    inside_star = star_contains(px, py)
                    colour = star_colour(distance) if inside_star else disc_colour(distance)
                    total = tuple(t + c for t, c in zip(total, colour))
                    covered += 1
            if covered == 0:
                row += bytes(4)
            else:
                row += bytes(round(t / covered) for t in total)
                row.append(round(255 * covered / 16))
        rows.append(bytes(row))
    return rows


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, size):
    # Each row starts with its filter type, 0: the bytes as they are.
    raw = b"".join(b"\0" + row for row in png_rows(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8 bits a channel, RGBA
    path.write_bytes(
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", header)
        + png_chunk(b"IDAT", zlib.compress(raw, 9))
        + png_chunk(b"IEND", b"")
    )


def hex_colour(colour):
    return "#" + "".join(f"{c:02x}" for c in colour)


def write_svg(path):
    """The design as shapes: the rim's circle, the shaded disc inside it, the shaded star."""
    c = ICON_SIZE / 2
    points = " ".join(f"{x:.3f},{y:.3f}" for x, y in STAR_CORNERS)
    path.write_text(
        f"""<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIZE}" height="{ICON_SIZE}" \
viewBox="0 0 {ICON_SIZE} {ICON_SIZE}">
  <defs>
    <radialGradient id="disc" gradientUnits="userSpaceOnUse" cx="{c}" cy="{c}" \
r="{DISC_SHADE_RADIUS}">
      <stop offset="0" stop-color="{hex_colour(DISC_CENTRE)}"/>
      <stop offset="1" stop-color="{hex_colour(DISC)}"/>
    </radialGradient>
    <radialGradient id="star" gradientUnits="userSpaceOnUse" cx="{c}" cy="{c}" \
r="{STAR_SHADE_RADIUS}">
      <stop offset="0" stop-color="{hex_colour(STAR_CENTRE)}"/>
      <stop offset="1" stop-color="{hex_colour(STAR)}"/>
    </radialGradient>
  </defs>
  <circle cx="{c}" cy="{c}" r="{DISC_RADIUS}" fill="{hex_colour(RIM)}"/>
  <circle cx="{c}" cy="{c}" r="{RIM_INNER_RADIUS}" fill="url(#disc)"/>
  <polygon points="{points}" fill="url(#star)"/>
</svg>
"""
    )


def main():
    ICONS.mkdir(parents=True, exist_ok=True)
    write_sound(MEDIA / "about.wav")
    write_icon(MEDIA / "sortiecraft.ico")
    for size in PNG_SIZES:
        write_png(ICONS / f"sortiecraft-{size}.png", size)
    write_svg(ICONS / "sortiecraft.svg")


if __name__ == "__main__":
    main()
