// Every window and page of Tessaly, as a head-pointer user meets it: at both target sizes and at a small
// and a large font (the scale factor and the language are the run's: QT_SCALE_FACTOR and --language FILE),
// no control under the target, no caption cut and no two controls on top of each other.
#include "CAboutDlg.h"
#include "CHotKeyEntryDlg.h"
#include "CNewProfileDlg.h"
#include "CSetupPropertyPage.h"
#include "CTessalyApp.h"
#include "CTessalyMiniDlg.h"
#include "CTessalyPropertySheet.h"
#include "LanguageRun.h"
#include "LayoutCheck.h"
#include "MainWindowHarness.h"
#include "MessageBoxes.h"
#include "NewsWindowForLayout.h"
#include "SheetFixture.h"
#include "StringTable.h"
#include "TargetStyle.h"

#include "SimSettingsStore.h"

#include "platform/Monitors.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <functional>

using namespace tessaly;
using platform::qt::test::CheckMenu;
using platform::qt::test::CheckWindow;
using platform::qt::test::LayoutReport;
using platform::qt::test::Settle;

namespace {

class OneMonitor final : public platform::Monitors
{
public:
    std::vector<platform::MonitorInfo> Enumerate() const override
    {
        return {platform::MonitorInfo{platform::Rect{0, 0, 1920, 1080}, platform::Rect{0, 0, 1920, 1040}}};
    }
};

class NoMessages final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t, std::uintptr_t, std::intptr_t) override {}
};

// The faults of every window checked in one configuration.
class Findings
{
public:
    explicit Findings(int target) : target(target) {}

    void Window(const QString& name, QWidget& window)
    {
        platform::qt::test::ShowAndCheck(name, window, target, faults);
    }
    void Menu(const QString& name, QMenu& menu)
    {
        menu.popup(QPoint(0, 0));
        Settle();
        platform::qt::test::Report(CheckMenu(name, &menu, target), menu.size(), faults);
        menu.hide();
    }
    const QStringList& Faults() const { return faults; }

private:
    int target;
    QStringList faults;
};

// The settings sheet on its six pages, the pages' dialogs and the windows the Setup page opens.
void CheckSheetWindows(Findings& findings)
{
    test::TestHost host;
    // The threshold row is on the Tracking page too.
    host.core->Tracking().ModifyCameraThreshold = true;
    CTessalyPropertySheet sheet(host, nullptr);
    sheet.show();
    for (int page = 0; page < CTessalyPropertySheet::PageCount; ++page) {
        sheet.SetActivePage(page);
        findings.Window(QStringLiteral("sheet, %1 page").arg(sheet.Page(page)->objectName()), sheet);
    }
    sheet.hide();

    CHotKeyEntryDlg hotKey(host.Program(), host.HotKeyTarget(), 0, true);
    findings.Window(QStringLiteral("hot-key entry"), hotKey);
    CNewProfileDlg newProfile;
    newProfile.NameEdit()->setText(QStringLiteral("Work"));
    findings.Window(QStringLiteral("new profile"), newProfile);
    CAboutDlg about;
    findings.Window(QStringLiteral("About box"), about);

    platform::sim::SimSettingsStore store(host.folder / "news.ini");
    OneMonitor monitor;
    NoMessages mainWindow;
    const std::unique_ptr<QDialog> news = test::MakeNewsWindowForLayout(store, monitor, mainWindow);
    findings.Window(QStringLiteral("news window"), *news);

    const struct
    {
        int id;
        MessageButtons buttons;
        MessageIcon icon;
    } boxes[] = {{IDS_CONFIRM_QUIT, MessageButtons::YesNo, MessageIcon::Question},
                 {IDS_SAVE_CHANGES, MessageButtons::YesNo, MessageIcon::Question},
                 {IDS_LEDS_OFF, MessageButtons::YesNo, MessageIcon::Question},
                 {IDS_MODIFIER_CLICK_KEY, MessageButtons::YesNoDefaultNo, MessageIcon::Question},
                 {IDS_NO_CAMERA, MessageButtons::Ok, MessageIcon::Exclamation}};
    for (const auto& message : boxes) {
        const auto box =
            MakeMessageBox(nullptr, QString::fromStdString(StringTable::Format(message.id, {"Default"})),
                           message.buttons, message.icon);
        findings.Window(QStringLiteral("message box %1").arg(message.id), *box);
    }
}

// The main window, the mini panel and their menus.
void CheckMainWindows(Findings& findings)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        test::Harness harness;
        CTessalyDlg& window = *harness.window;
        window.OnInitDialog();
        findings.Window(QStringLiteral("main window"), window);
        if (QMenu* tray = window.TrayMenu())
            findings.Menu(QStringLiteral("tray menu"), *tray);
        if (const std::unique_ptr<QMenu> menu = window.MakeWindowMenu())
            findings.Menu(QStringLiteral("window menu"), *menu);
        window.Setup().showMini = true;
        window.ShowPanelInUse();
        findings.Window(QStringLiteral("mini panel"), window.MiniPanel());
        window.OnDestroy();
    }
    QDir::setCurrent(previous);
}

QStringList CheckAll(int target)
{
    Findings findings(target);
    CheckMainWindows(findings);
    CheckSheetWindows(findings);
    return findings.Faults();
}

void UseFont(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    QApplication::setFont(font);
}

} // namespace

class WindowLayoutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void EveryWindowFits_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("points");
        for (const int target : {platform::qt::NormalTargetPx, platform::qt::LargeTargetPx})
            for (const int points : {9, 14})
                QTest::addRow("%d px targets, %d pt", target, points) << target << points;
    }
    void EveryWindowFits()
    {
        QFETCH(int, target);
        QFETCH(int, points);
        std::printf("%d px targets, %d pt font, scale %s:\n", target, points,
                    qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").constData()
                                                                 : "1");
        platform::qt::ApplyTargetSize(target);
        UseFont(points);
        const QStringList faults = CheckAll(target);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "Large targets" ticked on the open Setup page grows the open sheet at once, and is stored.
    void LargeTargetsApplyToTheOpenSheet()
    {
        platform::qt::ApplyTargetSize(platform::qt::NormalTargetPx);
        UseFont(9);
        test::TestHost host;
        CTessalyPropertySheet sheet(host, nullptr);
        sheet.show();
        Settle();
        const QSize before = sheet.size();
        auto* large = test::Find<QCheckBox>(sheet.SetupPage(), CSetupPropertyPage::LargeTargetsId);
        QVERIFY(!large->isChecked());
        large->click();
        Settle();
        QCOMPARE(platform::qt::CurrentTargetPx(), platform::qt::LargeTargetPx);
        QCOMPARE(host.store->GetInt("Settings", "LargeTargets", 0), 1);
        QVERIFY2(sheet.height() > before.height(), qPrintable(QStringLiteral("%1x%2 -> %3x%4")
                                                                  .arg(before.width())
                                                                  .arg(before.height())
                                                                  .arg(sheet.width())
                                                                  .arg(sheet.height())));
        const LayoutReport report = CheckWindow(QStringLiteral("sheet"), &sheet, platform::qt::LargeTargetPx);
        QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QLatin1Char('\n'))));
        large->click();
        QCOMPARE(platform::qt::CurrentTargetPx(), platform::qt::NormalTargetPx);
        QCOMPARE(host.store->GetInt("Settings", "LargeTargets", 1), 0);
    }
};

int main(int argc, char** argv)
{
    // --language FILE: the run is in that language (a Qt translation file), as the program loads it: its
    // texts, Qt's own and, for Arabic, the right-to-left layout.
    platform::qt::test::LanguageRun run(argc, argv);
    QApplication application(run.Count(), run.Arguments());
    if (!run.Install())
        return 2;
    StringTable::InstallLanguage(CTessalyApp::StringTableTexts(run.Language().Texts()));
    std::printf("language: %s\n", run.File().isEmpty() ? "built-in" : qPrintable(run.File()));
    WindowLayoutTest test;
    return QTest::qExec(&test, run.Count(), run.Arguments());
}

#include "WindowLayoutTest.moc"
