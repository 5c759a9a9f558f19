#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class QLabel;

namespace platform {
class MessageTarget;
}

namespace tessaly {

class CKeyboard;
class RunningProgram;
struct ClickSettings;

// "Hotkey Entry": captures the next key through the keyboard capture, checks it against the rest of the
// hot-key table and stores it in the slot; the keyboard goes back to the main window on every way out.
// Window thread; the capture's key events arrive as queued calls.
class CHotKeyEntryDlg final : public QDialog
{
    Q_OBJECT
public:
    // isClick: opened for a click slot (0-2), whose keys are compared without their modifiers.
    CHotKeyEntryDlg(RunningProgram& program, platform::MessageTarget& mainWindow, int slot, bool isClick,
                    QWidget* parent = nullptr);
    ~CHotKeyEntryDlg() override;

    QLabel* Prompt() const { return prompt; }
    // A key event of the capture (0x100 press, 0x101 release, code with the modifiers held).
    void OnHotKey(std::uintptr_t event, std::uint32_t code);
    // Cancel: the keyboard goes back to the main window and nothing changes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class CaptureTarget;

    void ShowPrompt(std::uint32_t code);
    void OnOK();
    void GiveKeyboardBack();

    RunningProgram& program;
    platform::MessageTarget& mainWindow;
    ClickSettings& clicks;
    CKeyboard* keyboard;
    int slot;
    bool isClick;
    std::uint32_t captured;
    bool capturing = false;
    bool finished = false;
    bool givenBack = false;
    QLabel* prompt = nullptr;
    std::unique_ptr<CaptureTarget> target;
};

} // namespace tessaly
