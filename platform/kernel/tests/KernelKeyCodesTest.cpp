#include "KernelKeyCodes.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <algorithm>

namespace platform::kernel {
namespace {

TEST(KernelKeyCodes, KeysMapToTheNumbersProfilesStore)
{
    const struct
    {
        int key;
        bool numLock;
        int virtualKey;
    } cases[] = {
        {KEY_A, true, 65},         {KEY_Z, true, 90},          {KEY_Q, true, 81},
        {KEY_0, true, 48},         {KEY_9, true, 57},          {KEY_F1, true, 112},
        {KEY_F12, true, 123},      {KEY_F13, true, 124},       {KEY_F24, true, 135},
        {KEY_LEFTMETA, true, 91},  {KEY_RIGHTMETA, true, 92},  {KEY_COMPOSE, true, 93},
        {KEY_LEFTSHIFT, true, 16}, {KEY_RIGHTSHIFT, true, 16}, {KEY_LEFTCTRL, true, 17},
        {KEY_RIGHTCTRL, true, 17}, {KEY_LEFTALT, true, 18},    {KEY_RIGHTALT, true, 18},
        {KEY_ENTER, true, 13},     {KEY_KPENTER, true, 13},    {KEY_SPACE, true, 32},
        {KEY_ESC, true, 27},       {KEY_SYSRQ, true, 44},      {KEY_PAUSE, true, 19},
        {KEY_KP0, true, 96},       {KEY_KP9, true, 105},       {KEY_KPDOT, true, 110},
        {KEY_KP0, false, 45},      {KEY_KP7, false, 36},       {KEY_KP5, false, 12},
        {KEY_KPDOT, false, 46},    {KEY_KPPLUS, false, 107},   {KEY_LEFT, true, 37},
        {KEY_PAGEDOWN, true, 34},  {KEY_SEMICOLON, true, 186}, {KEY_APOSTROPHE, true, 222},
        {KEY_102ND, true, 226},    {KEY_POWER, true, 0},       {BTN_LEFT, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromKernelKey(c.key, c.numLock), c.virtualKey)
            << c.key << " numLock " << c.numLock;
}

TEST(KernelKeyCodes, WhatIsSynthesizedIsWatchedAsTheSameKey)
{
    const std::vector<int> declared = SynthesizedKernelKeys();
    for (int virtualKey = 1; virtualKey < 256; ++virtualKey) {
        const int key = KernelKeyFromVirtualKey(virtualKey);
        if (key == 0)
            continue;
        EXPECT_EQ(VirtualKeyFromKernelKey(key, true), virtualKey) << virtualKey;
        EXPECT_NE(std::find(declared.begin(), declared.end(), key), declared.end())
            << "the virtual keyboard cannot send " << key;
    }
    // Modifiers are synthesized as their left key.
    EXPECT_EQ(KernelKeyFromVirtualKey(16), KEY_LEFTSHIFT);
    EXPECT_EQ(KernelKeyFromVirtualKey(13), KEY_ENTER);
}

} // namespace
} // namespace platform::kernel
