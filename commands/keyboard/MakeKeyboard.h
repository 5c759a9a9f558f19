#pragma once

#include "CKeyboard.h"
#include "CW9xkeyboard.h"
#include "KeyboardDriver.h"
#include "platform/KeyboardHook.h"

#include <memory>

namespace tessaly {

// Platform kinds, decided once from the operating system's version: 0 Windows 2000 and later (and Linux),
// 1 older NT, 2 Windows 95, 3 Windows 98, 4 Windows Me.
inline constexpr int LinuxPlatformKind = 0;

// The keyboard object of a platform kind: CW2Kkeyboard for kind 0, CW9xkeyboard for kinds 3 and 4 (none
// without a driver), none for the others. The hook and the driver must outlive the object.
std::unique_ptr<CKeyboard> MakeKeyboard(int platformKind, platform::KeyboardHook& hook,
                                        KeyboardDriver* driver,
                                        KeyboardPolling polling = KeyboardPolling::Thread);
// Whether the platform kind has a click processor (the same kinds as a keyboard object).
bool HasClickProcessor(int platformKind);

} // namespace tessaly
