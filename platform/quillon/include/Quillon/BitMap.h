#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillon {

// An in-memory picture for the camera views, in pixels; colours are 0xRRGGBB. Rows are packed, row 0 at
// the top unless made bottom-up. 24 and 32 bits per pixel store B, G, R (then an unused byte kept 0) per
// pixel, 16 bits store RGB565 low byte first. Drawing is clipped to the picture. One thread at a time.
class BitMap
{
public:
    // A picture of width x height pixels at 16, 24 or 32 bits per pixel, filled with backgroundColour, or
    // with a copy of initialPixels (GetBufferSize bytes in this picture's format) when given. False, and
    // the picture left as it was, for another depth or a size that is not positive or too large.
    bool Initialize(int width, int height, std::uint32_t backgroundColour, int bitsPerPixel,
                    const std::uint8_t* initialPixels = nullptr, bool bottomUp = false);

    // Every pixel in this colour.
    void Fill(std::uint32_t colour);
    // A filled disc: the pixels whose distance from (x, y) is at most radius; nothing for a negative radius.
    void Circle(int x, int y, int radius, std::uint32_t colour);
    // Pixels firstPixel to lastPixel of one scan line, both included, in either order.
    void WriteLineSegment(int line, int firstPixel, int lastPixel, std::uint32_t colour);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetBytesPerPixel() const { return bytesPerPixel; }
    std::uint8_t* GetPixelBuffer() { return pixels.data(); }
    const std::uint8_t* GetPixelBuffer() const { return pixels.data(); }
    std::size_t GetBufferSize() const { return pixels.size(); }

    // Largest picture accepted, in pixels.
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;

private:
    void Span(std::int64_t line, std::int64_t first, std::int64_t last, std::uint32_t colour);
    void Encode(std::uint32_t colour, std::uint8_t* out) const;

    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    bool bottomUp = false;
    std::vector<std::uint8_t> pixels;
};

} // namespace Quillon
