#include "CSettingsPage.h"
#include "CTessalyPropertySheet.h"
#include "SheetFixture.h"

#include "ProfileFormat.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <fstream>

using namespace tessaly;
using tessaly::test::Find;
using tessaly::test::TestHost;

namespace {

void WriteProfileFile(TestHost& host, const std::string& name)
{
    std::ofstream(ProfilePath(name), std::ios::binary) << ProfileText(host.core->Profiles().Records());
}

// Selects name in the Setup page's list and presses Load.
void LoadOnSetupPage(CTessalyPropertySheet& sheet, const QString& name)
{
    QWidget* setup = sheet.Page(0);
    auto* list = Find<QListWidget>(setup, 1035);
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    list->setCurrentItem(items.front());
    Find<QPushButton>(setup, 1104)->click();
}

} // namespace

class SheetProfileLoadTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A profile loaded on the Setup page reaches every page already shown, and its key activation pauses
    // the cursor until the key; loading a plain one back undoes both.
    void LoadingAProfileRefreshesEveryPage()
    {
        TestHost host;
        MainWindowCore& core = *host.core;
        WriteProfileFile(host, "Plain");
        core.Cursor().SetLinkXY(false);
        core.Cursor().SetXSpeed(17);
        core.Cursor().SetYSpeed(4);
        core.Clicks().slots[SlotLeftClick].SetCode(MakeHotKeyCode(0x79, 4)); // Shift+F10
        core.Behavior().keyActivated.store(true);
        core.Behavior().useGravity.store(true);
        core.Tracking().CameraLEDs = false;
        core.Tracking().Preset = TrackingSettings::PresetCrestlet;
        const QString leftKey = QString::fromStdString(core.Clicks().slots[SlotLeftClick].GetText());
        WriteProfileFile(host, "Work");
        core.Profiles().Records().ResetDefaults();
        core.ApplyAllSettings();

        CTessalyPropertySheet sheet(host, nullptr);
        sheet.show();
        for (int i = 0; i < CTessalyPropertySheet::PageCount; ++i)
            sheet.SetActivePage(i);
        sheet.SetActivePage(0);
        QVERIFY(!Find<QCheckBox>(sheet.Page(3), 1162)->isChecked());
        QVERIFY(!core.Modes().paused.load());

        LoadOnSetupPage(sheet, QStringLiteral("Work"));
        QCOMPARE(core.ProfileName(), std::string("Work"));
        QCOMPARE(Find<QLabel>(sheet.Page(0), 1103)->text(), QStringLiteral("Work"));
        QCOMPARE(Find<QLabel>(sheet.Page(1), 1097)->text(), QStringLiteral("17"));
        QCOMPARE(Find<QLabel>(sheet.Page(1), 1098)->text(), QStringLiteral("4"));
        QVERIFY(!Find<QCheckBox>(sheet.Page(1), 1071)->isChecked());
        QCOMPARE(Find<QLabel>(sheet.Page(2), 1094)->text(), leftKey);
        QVERIFY(Find<QCheckBox>(sheet.Page(3), 1162)->isChecked());
        QCOMPARE(Find<QLabel>(sheet.Page(3), 1084)->text(), QStringLiteral("Move"));
        QVERIFY(Find<QCheckBox>(sheet.Page(4), 1027)->isChecked());
        QVERIFY(!Find<QCheckBox>(sheet.Page(5), 1002)->isChecked());
        QVERIFY(Find<QRadioButton>(sheet.Page(5), 1112)->isChecked());
        QVERIFY(core.Modes().paused.load());

        LoadOnSetupPage(sheet, QStringLiteral("Plain"));
        QCOMPARE(Find<QLabel>(sheet.Page(1), 1097)->text(), QStringLiteral("3"));
        QVERIFY(Find<QCheckBox>(sheet.Page(1), 1071)->isChecked());
        QVERIFY(Find<QLabel>(sheet.Page(2), 1094)->text() != leftKey);
        QVERIFY(!Find<QCheckBox>(sheet.Page(3), 1162)->isChecked());
        QVERIFY(!Find<QCheckBox>(sheet.Page(4), 1027)->isChecked());
        QVERIFY(Find<QCheckBox>(sheet.Page(5), 1002)->isChecked());
        QVERIFY(!core.Modes().paused.load());
    }
};

QTEST_MAIN(SheetProfileLoadTest)
#include "SheetProfileLoadTest.moc"
