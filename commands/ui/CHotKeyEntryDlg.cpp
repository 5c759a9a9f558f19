#include "CHotKeyEntryDlg.h"

#include "CKeyboard.h"
#include "ClickSettings.h"
#include "KeyNames.h"
#include "RunningProgram.h"

#include "platform/MessageTarget.h"
#include "platform/WindowMessages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {
// A command's name in the chosen language.
std::string CommandText(int slot)
{
    return QCoreApplication::translate("Commands", CommandName(slot).c_str()).toStdString();
}
} // namespace

// The dialog as the capture's receiver: events may be posted from the capture's thread and reach the
// dialog later on the window thread, or nowhere once it has gone.
class CHotKeyEntryDlg::CaptureTarget final : public platform::MessageTarget
{
public:
    explicit CaptureTarget(CHotKeyEntryDlg* dialog) : dialog(dialog) {}
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        if (message != platform::UM_HOTKEY)
            return;
        QPointer<CHotKeyEntryDlg> receiver = dialog;
        QMetaObject::invokeMethod(
            dialog,
            [receiver, wParam, lParam] {
                if (receiver)
                    receiver->OnHotKey(wParam, static_cast<std::uint32_t>(lParam));
            },
            Qt::QueuedConnection);
    }

private:
    CHotKeyEntryDlg* dialog;
};

CHotKeyEntryDlg::CHotKeyEntryDlg(RunningProgram& program, platform::MessageTarget& mainWindow, int slot,
                                 bool isClick, QWidget* parent)
    : QDialog(parent), program(program), mainWindow(mainWindow), clicks(program.Clicks()),
      keyboard(program.Keyboard()), slot(slot), isClick(isClick),
      captured(program.Clicks().slots[slot].GetCode()), target(std::make_unique<CaptureTarget>(this))
{
    setWindowTitle(tr("Hotkey Entry"));
    prompt = new QLabel(this);
    prompt->setObjectName(QStringLiteral("control1100"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("control2"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(buttons);
    ShowPrompt(captured);
}

CHotKeyEntryDlg::~CHotKeyEntryDlg()
{
    GiveKeyboardBack();
}

void CHotKeyEntryDlg::ShowPrompt(std::uint32_t code)
{
    prompt->setText(QString::fromStdString(program.Text(MsgPressHotkey) + " " + CommandText(slot) + " : " +
                                           KeyText(code)));
}

void CHotKeyEntryDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (capturing || finished)
        return;
    // Where no keyboard may be read no key would ever come: say why, and what clicks without one.
    const bool readable = keyboard == nullptr || keyboard->CanReadKeys();
    capturing =
        readable && keyboard != nullptr && keyboard->CaptureAllKeys(target.get(), platform::UM_HOTKEY);
    if (!capturing)
        program.Tell(readable ? MsgHookFailed : MsgNoKeyboards);
}

void CHotKeyEntryDlg::OnHotKey(std::uintptr_t event, std::uint32_t code)
{
    if (finished)
        return;
    if (event == 0x101 && FindSlot(clicks, code, false) < 0)
        ShowPrompt(code);
    // The first key event decides, normally the press.
    captured = code;
    OnOK();
}

void CHotKeyEntryDlg::GiveKeyboardBack()
{
    if (givenBack || keyboard == nullptr)
        return;
    givenBack = true;
    capturing = false;
    keyboard->Uninstall();
    keyboard->Install(&mainWindow, platform::UM_HOTKEY);
}

void CHotKeyEntryDlg::OnOK()
{
    finished = true;
    GiveKeyboardBack();
    bool byKeyOnly = isClick;
    unsigned virtualKey = 0;
    unsigned modifiers = 0;
    SplitHotKeyAndModifiers(captured, &virtualKey, &modifiers);
    if (isClick && modifiers != 0) {
        if (!program.Ask(MsgModifierClickKey, {}, true)) {
            done(QDialog::Accepted);
            return;
        }
        byKeyOnly = false;
    }
    const int conflict = FindSlot(clicks, captured, byKeyOnly);
    if (conflict < 0) {
        {
            const auto lock = program.LockCommands();
            clicks.slots[slot].SetCode(captured);
        }
        if (keyboard != nullptr)
            keyboard->SetHotKeys(clicks);
    } else {
        const std::string key = conflict <= SlotMiddleClick ? KeyName(virtualKey) : KeyText(captured);
        const std::string command = CommandText(conflict);
        program.Tell(MsgKeyAssigned, {key, command});
    }
    done(QDialog::Accepted);
}

void CHotKeyEntryDlg::reject()
{
    finished = true;
    GiveKeyboardBack();
    QDialog::reject();
}

} // namespace tessaly
