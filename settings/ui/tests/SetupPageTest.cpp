#include "CNewProfileDlg.h"
#include "CSetupPropertyPage.h"
#include "SheetFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <fstream>

using namespace tessaly;
using tessaly::test::Find;
using tessaly::test::TestHost;

namespace {

QString Caption(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    return {};
}

struct Page
{
    explicit Page(TestHost& host) : page(host, [this] { ++siblingRefreshes; }) { page.show(); }
    template <class T> T* operator()(int id) { return Find<T>(page, id); }
    QStringList Profiles()
    {
        QStringList names;
        auto* list = Find<QListWidget>(page, 1035);
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text());
        return names;
    }
    int siblingRefreshes = 0;
    CSetupPropertyPage page;
};

} // namespace

class SetupPageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ControlsCarryTheirCaptions()
    {
        TestHost host;
        Page page(host);
        const std::pair<int, const char*> captions[] = {
            {1151, "Options"},        {1060, "&Run At Startup"}, {1061, "Run &Minimized"},
            {1062, "Close to &Tray"}, {1080, "&Use Mini Panel"}, {1149, "&Periodic check for news"},
            {1152, "Languag&e:"},     {1153, "Profiles"},        {1154, "Current profile: "},
            {1101, "&New..."},        {1104, "&Load"},           {1064, "&Save"},
            {1065, "&Delete"},        {1063, "De&faults"},       {1034, "&About..."},
            {1150, "Ne&ws..."}};
        for (const auto& [id, text] : captions)
            QCOMPARE(Caption(page.page.findChild<QWidget*>(QStringLiteral("control%1").arg(id))),
                     QString::fromLatin1(text));
        QCOMPARE(page.page.Title(), QStringLiteral("Setup"));
        // The first start made the default profile, which is current and the only one.
        QCOMPARE(page.Profiles(), QStringList{QStringLiteral("Default")});
        QCOMPARE(page.operator()<QLabel>(1103)->text(), QStringLiteral("Default"));
        QVERIFY(!page.operator()<QPushButton>(1065)->isEnabled());
        QVERIFY(page.operator()<QCheckBox>(1149)->isChecked());
    }

    void NewProfileDialogEnablesOkOnlyForAName()
    {
        CNewProfileDlg dialog;
        QVERIFY(!dialog.OkButton()->isEnabled());
        QTest::keyClicks(dialog.NameEdit(), QStringLiteral(" "));
        QVERIFY(dialog.OkButton()->isEnabled());
        QCOMPARE(dialog.Name(), QStringLiteral(" "));
        dialog.NameEdit()->clear();
        QVERIFY(!dialog.OkButton()->isEnabled());
    }

    void NewAddsOnceAndClearsTheModifiedFlagOnlyWhenSaved()
    {
        TestHost host;
        Page page(host);
        std::string name = "Work";
        page.page.SetNameAsker([&] { return std::optional<std::string>(name); });
        host.core->Profiles().SetModified(true);
        page.operator()<QPushButton>(1101)->click();
        QCOMPARE(page.Profiles(), (QStringList{QStringLiteral("Default"), QStringLiteral("Work")}));
        QVERIFY(!host.Modified());
        QVERIFY(page.operator()<QPushButton>(1065)->isEnabled());
        QCOMPARE(host.core->ProfileName(), std::string("Work"));
        QVERIFY(std::filesystem::exists("Profiles/Work.xml"));

        // The same name again overwrites the file and lists no second entry.
        host.core->Cursor().SetXSpeed(17);
        page.operator()<QPushButton>(1101)->click();
        QCOMPARE(page.Profiles().size(), 2);
        std::ifstream file("Profiles/Work.xml");
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        QVERIFY(text.find(">17<") != std::string::npos);

        // A name that cannot be a file: message 2019, and the changes stay marked for the quit question.
        name = "a/b";
        host.core->Profiles().SetModified(true);
        page.operator()<QPushButton>(1101)->click();
        QCOMPARE(host.shell.shown, std::vector<int>{2019});
        QVERIFY(host.Modified());
        QCOMPARE(host.core->ProfileName(), std::string("Work"));
    }

    void DeletingLeavesAtLeastOneProfile()
    {
        TestHost host;
        Page page(host);
        page.page.SetNameAsker([] { return std::optional<std::string>("Work"); });
        page.operator()<QPushButton>(1101)->click();
        auto* list = page.operator()<QListWidget>(1035);
        list->setCurrentRow(1);
        page.operator()<QPushButton>(1065)->click();
        QCOMPARE(host.shell.shown, std::vector<int>{2020});
        QCOMPARE(page.Profiles(), QStringList{QStringLiteral("Default")});
        QVERIFY(!std::filesystem::exists("Profiles/Work.xml"));
        // The entry above became current and was loaded.
        QCOMPARE(host.core->ProfileName(), std::string("Default"));
        QCOMPARE(page.operator()<QLabel>(1103)->text(), QStringLiteral("Default"));
        QVERIFY(!page.operator()<QPushButton>(1065)->isEnabled());
    }

    void DefaultsAskAndRefreshWithoutMarking()
    {
        TestHost host;
        Page page(host);
        host.core->Cursor().SetXSpeed(12);
        host.ClearModified();
        host.shell.answers = {MessageAnswer::No};
        page.operator()<QPushButton>(1063)->click();
        QCOMPARE(host.core->Cursor().GetXSpeed(), 12);
        page.operator()<QPushButton>(1063)->click();
        QCOMPARE(host.shell.shown, (std::vector<int>{2003, 2003}));
        QCOMPARE(host.core->Cursor().GetXSpeed(), 3);
        QCOMPARE(page.siblingRefreshes, 2);
        QVERIFY(!host.Modified());
    }

    void OptionBoxesSetTheirOptions()
    {
        TestHost host;
        Page page(host);
        host.ClearModified();
        page.operator()<QCheckBox>(1061)->click();
        page.operator()<QCheckBox>(1062)->click();
        page.operator()<QCheckBox>(1080)->click();
        const SetupSettings& setup = host.core->Setup();
        QVERIFY(setup.runMinimized && setup.minimizeToTray && setup.showMini);
        QVERIFY(host.Modified());
        page.operator()<QCheckBox>(1060)->click();
        QCOMPARE(host.autostart.writes, std::vector<bool>{true});
        QVERIFY(setup.runAtStartup);
    }

    void TurningPeriodicNewsOffAsks()
    {
        TestHost host;
        Page page(host);
        host.ClearModified();
        auto* news = page.operator()<QCheckBox>(1149);
        host.shell.answers = {MessageAnswer::No};
        news->click();
        QVERIFY(news->isChecked());
        QVERIFY(host.core->Setup().periodicNews);
        QVERIFY(!host.Modified());
        news->click();
        QVERIFY(!news->isChecked());
        QVERIFY(!host.core->Setup().periodicNews);
        QCOMPARE(host.shell.shown, (std::vector<int>{2013, 2013}));
        QCOMPARE(host.newsTimer, std::vector<bool>{false});
        QVERIFY(host.Modified());
    }

    void WithoutANewsServerThePeriodicCheckIsOffAndThePageSaysWhy()
    {
        // The build names no news server and neither do the settings: nothing would be asked.
        TestHost host({4, 2, 1, 1234}, true, nullptr, {}, true);
        QVERIFY(host.core->News() != nullptr && !host.core->News()->HasServer());
        QVERIFY(host.core->Setup().periodicNews);
        QVERIFY(!host.timers.IsRunning(NewsTimerId));
        Page page(host);
        QVERIFY(!page.operator()<QCheckBox>(1149)->isChecked());
        QVERIFY(!page.operator()<QCheckBox>(1149)->isEnabled());
        QVERIFY(!page.operator()<QPushButton>(1150)->isEnabled());
        QVERIFY(page.operator()<QLabel>(CSetupPropertyPage::NoNewsServerId)->isVisibleTo(&page.page));

        // A server given in the settings brings the option back.
        host.Store().SetString(NewsSection, NewsServerHostName, "127.0.0.1");
        Page withServer(host);
        QVERIFY(withServer.operator()<QCheckBox>(1149)->isChecked());
        QVERIFY(withServer.operator()<QCheckBox>(1149)->isEnabled());
        QVERIFY(!withServer.operator()<QLabel>(CSetupPropertyPage::NoNewsServerId)
                     ->isVisibleTo(&withServer.page));
    }

    // The back end in use is said where the host tells one (on every desktop the program does).
    void SaysHowThePointerIsMoved()
    {
        TestHost host;
        Page silent(host);
        QVERIFY(!silent.operator()<QLabel>(CSetupPropertyPage::InputBackendId)->isVisibleTo(&silent.page));
        host.inputBackendText = "Tessaly moves the pointer through uinput.";
        Page page(host);
        auto* label = page.operator()<QLabel>(CSetupPropertyPage::InputBackendId);
        QVERIFY(label->isVisibleTo(&page.page));
        QCOMPARE(label->text(), QStringLiteral("Tessaly moves the pointer through uinput."));
    }

    void LanguageChoiceTellsOnlyARealChange()
    {
        TestHost host;
        host.Store().SetString("Settings", "LanguageDll", "Deutsch.qm");
        Page page(host);
        auto* box = page.operator()<QComboBox>(1017);
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->currentIndex(), -1);
        host.ClearModified();
        for (int i = 0; i < 2; ++i)
            Q_EMIT box->activated(0);
        QCOMPARE(host.shell.shown, std::vector<int>{2014});
        QCOMPARE(host.Store().GetString("Settings", "LanguageDll", ""), std::string("tessaly"));
        QVERIFY(!host.Modified());
    }

    void AboutNewsAndThePointingTestOpenTheMainWindowsWindows()
    {
        TestHost host;
        Page page(host);
        page.operator()<QPushButton>(1034)->click();
        QCOMPARE(host.aboutShown, 1);
        page.operator()<QPushButton>(CSetupPropertyPage::PointingTestId)->click();
        QCOMPARE(host.pointingTestShown, 1);
        auto* news = page.operator()<QPushButton>(1150);
        news->click();
        QVERIFY(news->isEnabled());
        host.hasNewsWindow = false;
        news->click();
        QCOMPARE(host.newsShown, 2);
        QVERIFY(!news->isEnabled());
        QVERIFY(news->toolTip().contains(QStringLiteral("no news window")));
    }
};

QTEST_MAIN(SetupPageTest)
#include "SetupPageTest.moc"
