#pragma once

#include <vector>

namespace platform::kernel {

// The kernel's key codes (linux/input-event-codes.h) and the Windows virtual-key numbers that profiles
// store, both ways: letters and punctuation by their place on a US keyboard, digits, F1-F24, the keypad,
// arrows and editing keys, the modifiers (left and right as one) and the Super keys as the Windows keys.
// 0 where there is no counterpart. Any thread.
int VirtualKeyFromKernelKey(int keyCode, bool numLock);
// The first kernel key of a virtual key (the left one of a modifier pair); 0 when there is none.
int KernelKeyFromVirtualKey(int virtualKey);

// Every kernel key that KernelKeyFromVirtualKey can give, for declaring a virtual keyboard.
std::vector<int> SynthesizedKernelKeys();

} // namespace platform::kernel
