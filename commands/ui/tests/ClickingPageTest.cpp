#include "CClickingPropertyPage.h"
#include "SheetFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace tessaly;
using tessaly::test::Find;
using tessaly::test::TestHost;

namespace {

bool Logged(const std::vector<std::string>& events, const std::string& event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

constexpr std::uint32_t LWin = 91;
constexpr std::uint32_t F10 = 121;

} // namespace

class ClickingPageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void OpeningFillsFromTheRecord()
    {
        TestHost host;
        host.ClearModified();
        CClickingPropertyPage page(host);
        QVERIFY(!Find<QCheckBox>(page, 1040)->isEnabled());
        page.show();
        const std::pair<int, const char*> captions[] = {
            {1043, "C&hange..."},           {1046, "Ch&ange..."},
            {1047, "Cha&nge..."},           {1040, "&Show Dwell Clicking Toolbar"},
            {1052, "&Double Click Assist"}, {1147, "&Use speech recognition for clicking and hotkeys"}};
        for (const auto& [id, text] : captions)
            QCOMPARE(Find<QAbstractButton>(page, id)->text(), QString::fromLatin1(text));
        QCOMPARE(Find<QLabel>(page, 1094)->text(), QStringLiteral("LWin"));
        QCOMPARE(Find<QLabel>(page, 1095)->text(), QStringLiteral("RWin"));
        QCOMPARE(Find<QLabel>(page, 1096)->text(), QStringLiteral("F7"));
        QVERIFY(Find<QCheckBox>(page, 1024)->isChecked());
        QVERIFY(Find<QCheckBox>(page, 1052)->isChecked());
        QVERIFY(Find<QCheckBox>(page, 1040)->isEnabled());

        auto* right = Find<QComboBox>(page, 1051);
        QStringList items;
        for (int i = 0; i < right->count(); ++i)
            items << right->itemText(i);
        QCOMPARE(items, (QStringList{"<Disabled>", "left click", "right click", "center click", "precision",
                                     "center", "scroll", "pause"}));
        QCOMPARE(right->currentData().toInt(), 1);
        QCOMPARE(Find<QComboBox>(page, 1026)->currentData().toInt(), 0);
        QVERIFY(Find<QComboBox>(page, 1026)->isEnabled());
        QVERIFY(!host.Modified());
    }

    void CameraWithoutSwitchesGreysTheGroup()
    {
        TestHost host({4, 3, 0, 1});
        host.core->Clicks().switches.actionOne = 42;
        CClickingPropertyPage page(host);
        page.show();
        for (int id : {1105, 1106, 1108, 1026, 1051, 1059, 1058})
            QVERIFY(!Find<QWidget>(page, id)->isEnabled());
        // No item matches: nothing is selected and the setting stays.
        QCOMPARE(Find<QComboBox>(page, 1051)->currentIndex(), -1);
        QCOMPARE(host.core->Clicks().switches.actionOne, 42);
    }

    void SwitchListsAndStickyBoxes()
    {
        TestHost host;
        CClickingPropertyPage page(host);
        page.show();
        host.ClearModified();
        SwitchSettings& switches = host.core->Clicks().switches;
        Find<QComboBox>(page, 1051)->setCurrentIndex(0);
        QCOMPARE(switches.actionOne, -1);
        QVERIFY(host.Modified());
        Find<QComboBox>(page, 1026)->setCurrentIndex(4);
        QCOMPARE(switches.actionTwo, int(SlotPrecision));
        // The switch Sticky boxes flip the stored flags; the click ones copy the box.
        switches.stickyOne = true;
        Find<QCheckBox>(page, 1058)->click();
        QVERIFY(!switches.stickyOne);
        Find<QCheckBox>(page, 1059)->click();
        QVERIFY(switches.stickyTwo);
        host.core->Clicks().sticky[SlotRightClick] = true;
        Find<QCheckBox>(page, 1056)->click();
        QVERIFY(host.core->Clicks().sticky[SlotRightClick]);
    }

    void EnableStopsTheHotKeyAtOnce()
    {
        TestHost host;
        CClickingPropertyPage page(host);
        page.show();
        host.Events();
        host.ClearModified();
        Find<QCheckBox>(page, 1053)->click();
        QVERIFY(!host.core->Clicks().enabled[SlotLeftClick]);
        QVERIFY(host.Modified());
        host.keyboardHook.Press(LWin);
        host.window.DispatchAll();
        QVERIFY(!Logged(host.Events(), "button left down"));
        Find<QCheckBox>(page, 1053)->click();
        host.keyboardHook.Press(LWin);
        host.window.DispatchAll();
        QVERIFY(Logged(host.Events(), "button left down"));
    }

    void SpeechGoesThroughTheHost_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("stored");
        QTest::newRow("engine starts") << 0 << true;
        QTest::newRow("no engine") << -1 << false;
    }
    void SpeechGoesThroughTheHost()
    {
        QFETCH(int, result);
        QFETCH(bool, stored);
        TestHost host;
        host.speechResult = result;
        CClickingPropertyPage page(host);
        page.show();
        host.ClearModified();
        Find<QCheckBox>(page, 1147)->click();
        QCOMPARE(host.speech, std::vector<bool>{true});
        QCOMPARE(host.core->Clicks().speechReco, stored);
        QCOMPARE(Find<QCheckBox>(page, 1147)->isChecked(), stored);
        QCOMPARE(host.Modified(), stored);
        QCOMPARE(host.shell.shown, stored ? std::vector<int>{} : std::vector<int>{2011});
    }

    void ToolbarAndDoubleClickAssist()
    {
        TestHost host;
        CClickingPropertyPage page(host);
        page.show();
        Find<QCheckBox>(page, 1040)->click();
        QVERIFY(host.core->Clicks().showDwellClickingToolbar);
        QCOMPARE(host.dwellToolbar, std::vector<bool>{true});
        Find<QCheckBox>(page, 1052)->click();
        QVERIFY(!host.core->Clicks().doublClickAssist);
    }

    void SiblingRefreshReappliesTheToolbar()
    {
        TestHost host;
        CClickingPropertyPage page(host);
        page.show();
        ClickSettings& clicks = host.core->Clicks();
        clicks.showDwellClickingToolbar = true;
        clicks.switches.actionTwo = SlotPause;
        clicks.slots[SlotMiddleClick].SetCode(F10);
        host.ClearModified();
        page.OnQuerySiblings(0x1234, 0);
        QVERIFY(host.dwellToolbar.empty());
        page.OnQuerySiblings(SiblingRefreshCode, 0);
        QCOMPARE(host.dwellToolbar, std::vector<bool>{true});
        QVERIFY(Find<QCheckBox>(page, 1040)->isChecked());
        QCOMPARE(Find<QComboBox>(page, 1026)->currentData().toInt(), int(SlotPause));
        QCOMPARE(Find<QComboBox>(page, 1026)->count(), 8);
        QCOMPARE(Find<QLabel>(page, 1096)->text(), QStringLiteral("F10"));
        QVERIFY(host.Modified());
    }

    void ChangeMarksUnlessCancelled_data()
    {
        QTest::addColumn<unsigned>("pressed");
        QTest::addColumn<bool>("changed");
        QTest::newRow("a free key") << unsigned(F10) << true;
        QTest::newRow("cancelled") << 0u << false;
    }
    void ChangeMarksUnlessCancelled()
    {
        QFETCH(unsigned, pressed);
        QFETCH(bool, changed);
        TestHost host;
        CClickingPropertyPage page(host);
        page.show();
        host.ClearModified();
        // The dialog's own loop takes the key, or is cancelled, once it runs.
        QTimer::singleShot(0, &page, [&host, &page, pressed] {
            if (pressed != 0)
                host.keyboardHook.Press(pressed);
            else if (auto* dialog = page.findChild<QDialog*>())
                dialog->reject();
        });
        Find<QPushButton>(page, 1046)->click();
        QCOMPARE(host.Modified(), changed);
        QCOMPARE(Find<QLabel>(page, 1095)->text(), changed ? QStringLiteral("F10") : QStringLiteral("RWin"));
        QVERIFY(!host.keyboardHook.IsFiltering());
    }
};

QTEST_MAIN(ClickingPageTest)
#include "ClickingPageTest.moc"
