#include "CW2KHotKeyProcessor.h"

#include "platform/DesktopInput.h"
#include "platform/OwnInputTag.h"
#include "platform/WindowMessages.h"

namespace tessaly {

namespace {
constexpr platform::MouseButton buttonOf[3] = {platform::MouseButton::Left, platform::MouseButton::Right,
                                               platform::MouseButton::Middle};
}

void CW2KHotKeyProcessor::Send(int button, bool down)
{
    desktop.Button(buttonOf[button], down, platform::OwnInputTag);
    buttonDown[button] = down;
}

bool CW2KHotKeyProcessor::ProcessKey(const ClickSettings& settings, int event, std::uint32_t code)
{
    const int slot = FindSlot(settings, code, false);
    if (slot < SlotLeftClick || slot > SlotMiddleClick)
        return false;
    const int button = slot;
    const bool press = event == platform::KeyPressEvent;
    if (!settings.sticky[slot]) {
        if (press) {
            if (keyHeld[button])
                return false;
            keyHeld[button] = true;
            Send(button, true);
            return true;
        }
        keyHeld[button] = false;
        Send(button, false);
        // A momentary release also lets go of a button latched before the key was made momentary.
        latched[button] = false;
        return true;
    }
    if (!press) {
        keyHeld[button] = false;
        return false;
    }
    if (keyHeld[button])
        return false;
    keyHeld[button] = true;
    latched[button] = !latched[button];
    Send(button, latched[button]);
    return true;
}

void CW2KHotKeyProcessor::ReleaseAll()
{
    for (int button = 0; button < 3; ++button) {
        if (buttonDown[button])
            Send(button, false);
        keyHeld[button] = false;
        latched[button] = false;
    }
}

} // namespace tessaly
