#include "CW9xkeyboard.h"

#include "ClickSettings.h"
#include "platform/WindowMessages.h"

#include <chrono>
#include <system_error>

namespace tessaly {

namespace {
// Driver key 4 is not used.
constexpr std::array<int, 7> polledKeys{0, 1, 2, 3, 5, 6, 7};
constexpr auto pollInterval = std::chrono::milliseconds(10);
} // namespace

CW9xkeyboard::~CW9xkeyboard()
{
    Uninstall();
}

int CW9xkeyboard::DriverKeyOfSlot(int slot)
{
    switch (slot) {
    case SlotLeftClick:
        return 0;
    case SlotRightClick:
        return 1;
    case SlotMiddleClick:
        return 2;
    case SlotPause:
        return 3;
    case SlotCenter:
        return 5;
    case SlotScroll:
        return 6;
    case SlotPrecision:
        return 7;
    default:
        return -1;
    }
}

bool CW9xkeyboard::Install(platform::MessageTarget* targetWindow, std::uint32_t targetMessage)
{
    if (open)
        Uninstall();
    if (!driver.Open())
        return false;
    open = true;
    window = targetWindow;
    message = targetMessage;
    lastState.fill(0);
    if (polling == KeyboardPolling::Thread) {
        stopEvent = std::make_unique<platform::WakeEvent>();
        try {
            thread = std::thread([this] { PollUntilStopped(); });
        } catch (const std::system_error&) {
            Uninstall();
            return false;
        }
    }
    driver.Request(driver::StartRequest, nullptr, 0);
    SendKeys(driver::LoadKeysRequest);
    return true;
}

void CW9xkeyboard::Uninstall()
{
    if (stopEvent) {
        stopEvent->Set();
        if (thread.joinable())
            thread.join();
        stopEvent.reset();
    }
    if (!open)
        return;
    driver.Request(driver::StopRequest, nullptr, 0);
    driver.Close();
    open = false;
}

void CW9xkeyboard::SetHotKeys(const ClickSettings& settings)
{
    for (int slot = 0; slot < ClickSettings::CommandCount; ++slot)
        SetHotKey(settings.slots[slot].GetCode(), settings.enabled[slot] ? 1 : 0, 1, slot);
}

void CW9xkeyboard::SetHotKey(std::uint32_t code, int enabled, int, int slot)
{
    const int driverKey = DriverKeyOfSlot(slot);
    if (driverKey < 0)
        return;
    unsigned virtualKey = 0;
    SplitHotKeyAndModifiers(code, &virtualKey, nullptr);
    keys[driverKey] = static_cast<std::uint8_t>(driver.VirtualKeyToScanCode(virtualKey));
    // A closed driver keeps the buffer for the next Install, which loads it.
    if (!open)
        return;
    const driver::KeyRequests& requests = driver::keyRequests[driverKey];
    SendKeys(requests.setKey);
    SendKeys(enabled != 0 ? requests.enable : requests.disable);
}

bool CW9xkeyboard::CaptureAllKeys(platform::MessageTarget* targetWindow, std::uint32_t targetMessage)
{
    return hook.FilterAllKeys(platform::KeyboardHookType, targetWindow, targetMessage);
}

void CW9xkeyboard::PollOnce()
{
    if (!open)
        return;
    for (const int key : polledKeys) {
        const unsigned virtualKey = driver.ScanCodeToVirtualKey(keys[key]);
        const std::uint32_t state = driver.Request(driver::keyRequests[key].readState, nullptr, 0);
        const bool pressed = state == driver::PressedState;
        const bool wasPressed = lastState[key] == driver::PressedState;
        if (pressed != wasPressed && window != nullptr)
            window->PostMessage(message, pressed ? platform::KeyPressEvent : platform::KeyReleaseEvent,
                                static_cast<std::intptr_t>(virtualKey));
        lastState[key] = state;
    }
}

void CW9xkeyboard::PollUntilStopped()
{
    while (!stopEvent->WaitFor(pollInterval))
        PollOnce();
}

void CW9xkeyboard::SendKeys(std::uint32_t controlCode)
{
    // The driver gets a snapshot: the poller may read the shared bytes meanwhile.
    std::array<std::uint8_t, driver::KeyBufferSize> snapshot{};
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        snapshot[i] = keys[i];
    driver.Request(controlCode, snapshot.data(), snapshot.size());
}

} // namespace tessaly
