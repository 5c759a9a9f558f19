#include "CHotKeyEntryDlg.h"
#include "SheetFixture.h"

#include <QLabel>
#include <QtTest>

using namespace tessaly;
using tessaly::test::TestHost;

namespace {

constexpr std::uint32_t F7 = 118;
constexpr std::uint32_t F9 = 120;
constexpr std::uint32_t F10 = 121;
constexpr std::uint32_t F12 = 123;

// Opens the dialog for slot, presses code on the simulated keyboard and lets the dialog take it.
int PressFor(TestHost& host, int slot, bool isClick, std::uint32_t code)
{
    CHotKeyEntryDlg dialog(*host.core, host.window, slot, isClick);
    dialog.show();
    host.keyboardHook.Press(code);
    QCoreApplication::processEvents();
    return dialog.result();
}

} // namespace

class HotKeyEntryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void PromptNamesTheCommandAndItsKey()
    {
        TestHost host;
        CHotKeyEntryDlg dialog(*host.core, host.window, SlotLeftClick, true);
        QCOMPARE(dialog.Prompt()->text(), QStringLiteral("Press desired hotkey for left click : LWin"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Hotkey Entry"));
    }

    void AFreeKeyIsStoredAndRegistered()
    {
        TestHost host;
        QCOMPARE(PressFor(host, SlotLeftClick, true, F10), int(QDialog::Accepted));
        QCOMPARE(host.core->Clicks().slots[SlotLeftClick].GetCode(), F10);
        QVERIFY(host.shell.shown.empty());
        // The keyboard is the main window's again, and the new key reaches it as the left click.
        QVERIFY(!host.keyboardHook.IsFiltering());
        QVERIFY(host.keyboardHook.IsInstalled());
    }

    void ConflictsAreRefused_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("isClick");
        QTest::addColumn<unsigned>("pauseCode");
        QTest::addColumn<unsigned>("pressed");
        QTest::addColumn<QString>("text");
        QTest::newRow("F12 of center for the left click")
            << int(SlotLeftClick) << true << unsigned(F9) << unsigned(F12)
            << "The key F12 is already assigned to center.";
        QTest::newRow("click keys ignore modifiers")
            << int(SlotLeftClick) << true << unsigned(MakeHotKeyCode(F9, ModifierCtrl)) << unsigned(F9)
            << "The key F9 is already assigned to pause.";
        QTest::newRow("the slot's own key") << int(SlotCenter) << false << unsigned(F9) << unsigned(F12)
                                            << "The key F12 is already assigned to center.";
        QTest::newRow("a click slot's key shown without modifiers")
            << int(SlotPause) << false << unsigned(F9) << unsigned(MakeHotKeyCode(91, 0))
            << "The key LWin is already assigned to left click.";
    }
    void ConflictsAreRefused()
    {
        QFETCH(int, slot);
        QFETCH(bool, isClick);
        QFETCH(unsigned, pauseCode);
        QFETCH(unsigned, pressed);
        QFETCH(QString, text);
        TestHost host;
        host.core->Clicks().slots[SlotPause].SetCode(pauseCode);
        const std::uint32_t before = host.core->Clicks().slots[slot].GetCode();
        PressFor(host, slot, isClick, pressed);
        QCOMPARE(host.shell.shown, std::vector<int>{2017});
        QCOMPARE(QString::fromStdString(host.shell.texts.back()), text);
        QCOMPARE(host.core->Clicks().slots[slot].GetCode(), before);
    }

    void ModifiersOnAClickKeyAsk()
    {
        TestHost host;
        const std::uint32_t shiftF7 = MakeHotKeyCode(F7, ModifierShift);
        host.shell.answers = {MessageAnswer::No};
        QCOMPARE(PressFor(host, SlotLeftClick, true, shiftF7), int(QDialog::Accepted));
        QCOMPARE(host.shell.shown, std::vector<int>{2024});
        QCOMPARE(host.core->Clicks().slots[SlotLeftClick].GetCode(), 91u);
        host.shell.answers = {MessageAnswer::Yes};
        PressFor(host, SlotLeftClick, true, shiftF7);
        QCOMPARE(host.core->Clicks().slots[SlotLeftClick].GetCode(), shiftF7);
        // Confirmed modifiers compare whole codes: Ctrl+F12 is free while F12 is center's.
        PressFor(host, SlotRightClick, true, MakeHotKeyCode(F12, ModifierCtrl));
        QCOMPARE(host.core->Clicks().slots[SlotRightClick].GetCode(), MakeHotKeyCode(F12, ModifierCtrl));
        QCOMPARE(host.shell.shown, (std::vector<int>{2024, 2024, 2024}));
    }

    void AFailedCaptureSaysSoAndCancelGivesTheKeyboardBack()
    {
        TestHost host;
        host.keyboardHook.SetFailFilter(true);
        CHotKeyEntryDlg dialog(*host.core, host.window, SlotPause, false);
        dialog.show();
        QCOMPARE(host.shell.shown, std::vector<int>{2016});
        QVERIFY(dialog.isVisible());
        dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(host.keyboardHook.IsInstalled());
        QCOMPARE(host.core->Clicks().slots[SlotPause].GetCode(), F9);
    }

    // Where the keyboards may not be read (Wayland without the input group) the dialog does not wait for a
    // key that never comes: it says why and what clicks without one.
    void WithoutReadableKeyboardsItSaysWhyAndKeepsTheKey()
    {
        TestHost host;
        host.keyboardHook.SetNoKeyboards(true);
        CHotKeyEntryDlg dialog(*host.core, host.window, SlotPause, false);
        dialog.show();
        QCOMPARE(host.shell.shown, std::vector<int>{2076});
        QVERIFY(!host.keyboardHook.IsFiltering());
        dialog.reject();
        QCOMPARE(host.core->Clicks().slots[SlotPause].GetCode(), F9);
    }
};

QTEST_MAIN(HotKeyEntryTest)
#include "HotKeyEntryTest.moc"
