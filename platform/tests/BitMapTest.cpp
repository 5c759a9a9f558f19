#include "Quillon/BitMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Quillon::BitMap;

constexpr std::uint32_t Ink = 0x00FF00;

// The picture as rows of '#' (ink) and '.' (anything else), to compare with a drawing by eye.
std::vector<std::string> Rows(const BitMap& bitmap)
{
    BitMap ink;
    ink.Initialize(1, 1, Ink, bitmap.GetBytesPerPixel() * 8);
    const int bpp = bitmap.GetBytesPerPixel();
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.GetWidth(); ++x) {
            const std::uint8_t* pixel = bitmap.GetPixelBuffer() + (y * bitmap.GetWidth() + x) * bpp;
            row += std::equal(pixel, pixel + bpp, ink.GetPixelBuffer()) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

BitMap Blank(int width, int height, int depth = 24)
{
    BitMap bitmap;
    EXPECT_TRUE(bitmap.Initialize(width, height, 0x000000, depth));
    return bitmap;
}

TEST(BitMap, EachDepthStoresItsPixelFormat)
{
    struct Case
    {
        int depth;
        std::uint32_t colour;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {24, 0x123456, {0x56, 0x34, 0x12}},
        {32, 0x123456, {0x56, 0x34, 0x12, 0x00}},
        {32, 0xFFFFFF, {0xFF, 0xFF, 0xFF, 0x00}},
        {16, 0x123456, {0xAA, 0x11}}, // 00010 001101 01010
        {16, 0xFF0000, {0x00, 0xF8}},
        {16, 0x00FF00, {0xE0, 0x07}},
        {16, 0x0000FF, {0x1F, 0x00}},
        {16, 0x070307, {0x00, 0x00}}, // bits below each channel's precision are dropped
    };
    for (const Case& c : cases) {
        BitMap bitmap;
        ASSERT_TRUE(bitmap.Initialize(3, 2, 0x000000, c.depth));
        EXPECT_EQ(bitmap.GetBytesPerPixel(), c.depth / 8);
        ASSERT_EQ(bitmap.GetBufferSize(), 3u * 2u * c.bytes.size());
        bitmap.WriteLineSegment(1, 2, 2, c.colour);
        const std::uint8_t* last = bitmap.GetPixelBuffer() + bitmap.GetBufferSize() - c.bytes.size();
        EXPECT_EQ(std::vector<std::uint8_t>(last, last + c.bytes.size()), c.bytes)
            << c.depth << ' ' << c.colour;
        // Everything before the last pixel is still black.
        for (std::size_t i = 0; i + c.bytes.size() < bitmap.GetBufferSize(); ++i)
            ASSERT_EQ(bitmap.GetPixelBuffer()[i], 0) << c.depth;

        ASSERT_TRUE(bitmap.Initialize(2, 1, c.colour, c.depth));
        EXPECT_EQ(
            std::vector<std::uint8_t>(bitmap.GetPixelBuffer(), bitmap.GetPixelBuffer() + c.bytes.size()),
            c.bytes);
    }
}

TEST(BitMap, RefusesUnknownDepthsAndSizesAndKeepsThePicture)
{
    BitMap bitmap = Blank(4, 3, 32);
    for (const int depth : {0, 1, 8, 15, 25, 48})
        EXPECT_FALSE(bitmap.Initialize(4, 4, 0, depth)) << depth;
    const std::pair<int, int> sizes[] = {{0, 4}, {4, 0}, {-1, 4}, {INT_MAX, INT_MAX}, {1 << 14, 1 << 14}};
    for (const auto& [width, height] : sizes)
        EXPECT_FALSE(bitmap.Initialize(width, height, 0, 24)) << width << 'x' << height;
    EXPECT_EQ(bitmap.GetWidth(), 4);
    EXPECT_EQ(bitmap.GetHeight(), 3);
    EXPECT_EQ(bitmap.GetBytesPerPixel(), 4);
    EXPECT_EQ(bitmap.GetBufferSize(), 48u);
}

TEST(BitMap, DrawingBeforeInitializeDoesNothing)
{
    BitMap bitmap;
    bitmap.WriteLineSegment(0, 0, 10, Ink);
    bitmap.Circle(0, 0, 5, Ink);
    bitmap.Fill(Ink);
    EXPECT_EQ(bitmap.GetBufferSize(), 0u);
}

TEST(BitMap, LineSegmentsAreClippedAtEveryEdge)
{
    struct Case
    {
        const char* what;
        int line, first, last;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> empty = {"......", "......", "......"};
    const Case cases[] = {
        {"inside", 1, 1, 3, {"......", ".###..", "......"}},
        {"one pixel", 0, 5, 5, {".....#", "......", "......"}},
        {"over the left", 2, -4, 1, {"......", "......", "##...."}},
        {"over the right", 0, 4, 100, {"....##", "......", "......"}},
        {"over both", 1, INT_MIN, INT_MAX, {"......", "######", "......"}},
        {"reversed", 1, 3, 1, {"......", ".###..", "......"}},
        {"left of the picture", 1, -5, -1, empty},
        {"right of the picture", 1, 6, 9, empty},
        {"above", -1, 0, 5, empty},
        {"below", 3, 0, 5, empty},
        {"far below", INT_MAX, INT_MIN, INT_MAX, empty},
    };
    for (const Case& c : cases) {
        BitMap bitmap = Blank(6, 3);
        bitmap.WriteLineSegment(c.line, c.first, c.last, Ink);
        EXPECT_EQ(Rows(bitmap), c.expected) << c.what;
    }
}

TEST(BitMap, CirclesAreFilledAndClippedAtEveryEdge)
{
    struct Case
    {
        const char* what;
        int x, y, radius;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> empty = {".....", ".....", ".....", ".....", "....."};
    const Case cases[] = {
        {"centre", 2, 2, 2, {"..#..", ".###.", "#####", ".###.", "..#.."}},
        {"radius 0", 1, 3, 0, {".....", ".....", ".....", ".#...", "....."}},
        {"top left", 0, 0, 2, {"###..", "##...", "#....", ".....", "....."}},
        {"bottom right", 4, 4, 2, {".....", ".....", "....#", "...##", "..###"}},
        {"over the top", 2, -1, 2, {".###.", "..#..", ".....", ".....", "....."}},
        {"over the left", -1, 2, 2, {".....", "#....", "##...", "#....", "....."}},
        {"covers all", 2, 2, INT_MAX, {"#####", "#####", "#####", "#####", "#####"}},
        {"from far away", INT_MIN, INT_MIN, INT_MAX, empty},
        {"outside", 8, 2, 2, empty},
        {"negative radius", 2, 2, -1, empty},
    };
    for (const Case& c : cases) {
        BitMap bitmap = Blank(5, 5, 16);
        bitmap.Circle(c.x, c.y, c.radius, Ink);
        EXPECT_EQ(Rows(bitmap), c.expected) << c.what;
    }
}

TEST(BitMap, BottomUpPicturesStoreLineZeroLast)
{
    BitMap bitmap;
    ASSERT_TRUE(bitmap.Initialize(3, 2, 0x000000, 32, nullptr, true));
    bitmap.WriteLineSegment(0, 0, 2, Ink);
    EXPECT_EQ(Rows(bitmap), (std::vector<std::string>{"...", "###"}));
}

TEST(BitMap, InitialPixelsAreCopied)
{
    const std::uint8_t pixels[] = {1, 2, 3, 4, 5, 6};
    BitMap bitmap;
    ASSERT_TRUE(bitmap.Initialize(2, 1, 0xFFFFFF, 24, pixels));
    EXPECT_EQ(std::vector<std::uint8_t>(bitmap.GetPixelBuffer(), bitmap.GetPixelBuffer() + 6),
              std::vector<std::uint8_t>(pixels, pixels + 6));
}

} // namespace
