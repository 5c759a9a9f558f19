#pragma once

#include <X11/X.h>

namespace platform::linux_desktop {

// X keysyms and the Windows virtual-key numbers that profiles store, both ways: letters, digits, F1-F24,
// the Super keys as the Windows keys, the keypad, arrows and editing keys, the modifiers (left and right
// as one) and the punctuation of a US keyboard. 0 (NoSymbol) where there is no counterpart. Any thread.
int VirtualKeyFromKeysym(KeySym keysym);
KeySym KeysymFromVirtualKey(int virtualKey);

// The modifier flag of the hot-key code (1 Alt, 2 Ctrl, 4 Shift) that a virtual key is; 0 for others.
unsigned ModifierFlagOf(int virtualKey);

} // namespace platform::linux_desktop
