#pragma once

#include "CKeyboard.h"
#include "KeyboardDriver.h"
#include "platform/KeyboardHook.h"
#include "platform/WakeEvent.h"

#include <array>
#include <atomic>
#include <memory>
#include <thread>

namespace tessaly {

// Who runs the driver's polling step: a thread of the object's own every 10 ms, or the caller (the
// scenario harness and tests, on the virtual clock).
enum class KeyboardPolling
{
    Thread,
    Manual,
};

// The keyboard through the Windows 98/Me keyboard driver, polled for the seven command keys; hot-key entry
// still uses the keyboard-hook library, and there is no typing watch. The driver and the hook must outlive
// this object. Window thread, except PollOnce (the polling thread, or the caller in manual polling).
class CW9xkeyboard final : public CKeyboard
{
public:
    CW9xkeyboard(KeyboardDriver& driver, platform::KeyboardHook& hook,
                 KeyboardPolling polling = KeyboardPolling::Thread)
        : driver(driver), hook(hook), polling(polling)
    {}
    ~CW9xkeyboard() override;
    CW9xkeyboard(const CW9xkeyboard&) = delete;
    CW9xkeyboard& operator=(const CW9xkeyboard&) = delete;

    bool Install(platform::MessageTarget* window, std::uint32_t message) override;
    void Uninstall() override;
    void SetHotKeys(const ClickSettings& settings) override;
    // Watches the code's plain virtual key (modifiers cannot be watched) on the slot's driver key; flag is
    // not looked at, slots without a driver key are ignored.
    void SetHotKey(std::uint32_t code, int enabled, int flag, int slot) override;
    bool CaptureAllKeys(platform::MessageTarget* window, std::uint32_t message) override;
    bool StartTypingWatch(std::uint32_t, std::uint32_t, std::uint32_t) override { return false; }
    bool StopTypingWatch() override { return false; }

    // One pass of the poller: reads driver keys 0, 1, 2, 3, 5, 6, 7 and posts a press when a key's state
    // becomes 1 and a release when it stops being 1, lParam the key's virtual key.
    void PollOnce();
    bool IsOpen() const { return open; }

    // The driver key that watches a table slot, or -1.
    static int DriverKeyOfSlot(int slot);

private:
    void PollUntilStopped();
    void SendKeys(std::uint32_t controlCode);

    KeyboardDriver& driver;
    platform::KeyboardHook& hook;
    const KeyboardPolling polling;
    // Written by the window thread while the poller reads it, one byte at a time.
    std::array<std::atomic<std::uint8_t>, driver::KeyBufferSize> keys{};
    bool open = false;
    std::unique_ptr<platform::WakeEvent> stopEvent;
    std::thread thread;
    platform::MessageTarget* window = nullptr;
    std::uint32_t message = 0;
    // Only the poller touches it.
    std::array<std::uint32_t, driver::KeyCount> lastState{};
};

} // namespace tessaly
