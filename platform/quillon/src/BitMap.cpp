#include "Quillon/BitMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Quillon {

bool BitMap::Initialize(int newWidth, int newHeight, std::uint32_t backgroundColour, int bitsPerPixel,
                        const std::uint8_t* initialPixels, bool newBottomUp)
{
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    if (newWidth <= 0 || newHeight <= 0 || std::int64_t{newWidth} * newHeight > MaxPixels)
        return false;
    width = newWidth;
    height = newHeight;
    bytesPerPixel = bitsPerPixel / 8;
    bottomUp = newBottomUp;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytesPerPixel, 0);
    if (initialPixels != nullptr)
        std::memcpy(pixels.data(), initialPixels, pixels.size());
    else
        Fill(backgroundColour);
    return true;
}

void BitMap::Encode(std::uint32_t colour, std::uint8_t* out) const
{
    const std::uint8_t red = (colour >> 16) & 0xFF;
    const std::uint8_t green = (colour >> 8) & 0xFF;
    const std::uint8_t blue = colour & 0xFF;
    if (bytesPerPixel == 2) {
        const auto packed =
            static_cast<std::uint16_t>(((red >> 3) << 11) | ((green >> 2) << 5) | (blue >> 3));
        out[0] = static_cast<std::uint8_t>(packed & 0xFF);
        out[1] = static_cast<std::uint8_t>(packed >> 8);
        return;
    }
    out[0] = blue;
    out[1] = green;
    out[2] = red;
    // The fourth byte stays 0, so a buffer cleared to zero holds the same bytes as a black fill.
    if (bytesPerPixel == 4)
        out[3] = 0;
}

void BitMap::Fill(std::uint32_t colour)
{
    for (int line = 0; line < height; ++line)
        Span(line, 0, width - 1, colour);
}

void BitMap::Span(std::int64_t line, std::int64_t first, std::int64_t last, std::uint32_t colour)
{
    if (first > last)
        std::swap(first, last);
    if (line < 0 || line >= height || last < 0 || first >= width)
        return;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, width - 1);
    const std::int64_t row = bottomUp ? height - 1 - line : line;
    std::uint8_t pattern[4];
    Encode(colour, pattern);
    std::uint8_t* out = pixels.data() + (row * width + first) * bytesPerPixel;
    for (std::int64_t x = first; x <= last; ++x, out += bytesPerPixel)
        std::memcpy(out, pattern, static_cast<std::size_t>(bytesPerPixel));
}

void BitMap::WriteLineSegment(int line, int firstPixel, int lastPixel, std::uint32_t colour)
{
    Span(line, firstPixel, lastPixel, colour);
}

void BitMap::Circle(int x, int y, int radius, std::uint32_t colour)
{
    if (radius < 0)
        return;
    const std::int64_t r = radius;
    // Only the rows inside the picture are visited, so a huge radius costs no more than the picture.
    const std::int64_t top = std::max<std::int64_t>(std::int64_t{y} - r, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + r, std::int64_t{height} - 1);
    for (std::int64_t line = top; line <= bottom; ++line) {
        const std::int64_t dy = line - y;
        const std::int64_t room = r * r - dy * dy;
        auto half = static_cast<std::int64_t>(std::sqrt(static_cast<double>(room)));
        // The square root in doubles may be off by one for large radii; settle it exactly.
        while (half * half > room)
            --half;
        while ((half + 1) * (half + 1) <= room)
            ++half;
        Span(line, std::int64_t{x} - half, std::int64_t{x} + half, colour);
    }
}

} // namespace Quillon
