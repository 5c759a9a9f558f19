#include "CCursorBehaviorPropPage.h"
#include "SheetFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace tessaly;
using tessaly::test::Find;
using tessaly::test::TestHost;

namespace {

QString Text(QWidget& page, int id)
{
    if (auto* button = page.findChild<QAbstractButton*>(QStringLiteral("control%1").arg(id)))
        return button->text();
    return Find<QLabel>(page, id)->text();
}

bool Logged(const std::vector<std::string>& events, const std::string& event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

constexpr std::uint32_t F10 = 121;

} // namespace

class BehaviorPageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void OpeningFillsWithoutChangingAnything()
    {
        TestHost host;
        host.ClearModified();
        CCursorBehaviorPropPage page(host);
        page.show();
        const std::pair<int, const char*> captions[] = {
            {1001, "C&hange..."}, {1019, "Ch&ange..."}, {1022, "Cha&nge..."},    {1024, "Chang&e..."},
            {1152, "Pause"},      {1084, "Center"},     {1153, "Scroll"},        {1154, "Precision"},
            {1093, "F9"},         {1092, "F12"},        {1091, "F11"},           {1090, "F8"},
            {1082, "1.0"},        {1085, "0.0"},        {1162, "&Key Activated"}};
        for (const auto& [id, text] : captions)
            QCOMPARE(Text(page, id), QString::fromLatin1(text));
        QCOMPARE(Find<QSlider>(page, 1000)->maximum(), 20);
        QCOMPARE(Find<QSlider>(page, 1002)->maximum(), 20);
        QVERIFY(Find<QCheckBox>(page, 1021)->isChecked());
        QVERIFY(!Find<QCheckBox>(page, 1025)->isChecked());
        QVERIFY(Find<QCheckBox>(page, 1007)->isEnabled());
        QVERIFY(!Find<QCheckBox>(page, 1032)->isEnabled());
        QVERIFY(Find<QSlider>(page, 1002)->isEnabled());
        QVERIFY(!host.Modified());
        QVERIFY(!host.core->Modes().paused.load());
    }

    void DelaySlidersUseHalfSeconds_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");
        QTest::newRow("zero") << 0 << "0.0" << 0;
        QTest::newRow("odd") << 3 << "1.5" << 1500;
        QTest::newRow("top") << 20 << "10.0" << 10000;
    }
    void DelaySlidersUseHalfSeconds()
    {
        QFETCH(int, position);
        TestHost host;
        host.core->SetTypingDelay(4000);
        CCursorBehaviorPropPage page(host);
        page.show();
        host.ClearModified();
        Find<QSlider>(page, 1000)->setValue(position);
        Find<QSlider>(page, 1002)->setValue(position);
        QTEST(Text(page, 1082), "text");
        QTEST(Text(page, 1085), "text");
        const CursorBehavior& behavior = host.core->Behavior();
        QTEST(static_cast<int>(behavior.mouseOverrideTimer.GetDelay()), "ms");
        QTEST(behavior.keyboardOverrideDelay.load(), "ms");
        QVERIFY(host.Modified());
        // Position 0 stops the typing watch: typing no longer pauses the cursor.
        host.keyboardHook.Press('A');
        QCOMPARE(host.keyboardHook.IsTyping(), position != 0);
    }

    void AStoredDelayOffTheScaleShowsOneStepAbove()
    {
        TestHost host;
        CMouseOverrideTimer& timer = host.core->Behavior().mouseOverrideTimer;
        timer.SetDelay(1200.0);
        CCursorBehaviorPropPage page(host);
        page.show();
        QCOMPARE(Find<QSlider>(page, 1000)->value(), 3);
        QCOMPARE(Text(page, 1082), QStringLiteral("1.5"));
        QCOMPARE(timer.GetDelay(), 1200.0);
        Find<QPushButton>(page, 1124)->click();
        QCOMPARE(timer.GetDelay(), 2000.0);
        Find<QPushButton>(page, 1125)->click();
        Find<QPushButton>(page, 1125)->click();
        QCOMPARE(Text(page, 1082), QStringLiteral("1.0"));
        QCOMPARE(timer.GetDelay(), 1000.0);
    }

    void KeyActivatedPausesAndResumes()
    {
        TestHost host;
        CCursorBehaviorPropPage page(host);
        page.show();
        host.Events();
        host.ClearModified();
        auto* pauseEnable = Find<QCheckBox>(page, 1007);
        Find<QCheckBox>(page, 1162)->click();
        QVERIFY(host.core->Modes().paused.load());
        QVERIFY(host.core->Behavior().keyActivated.load());
        QVERIFY(Logged(host.Events(), "light red on"));
        QCOMPARE(Text(page, 1084), QStringLiteral("Move"));
        QVERIFY(!pauseEnable->isChecked());
        QVERIFY(!pauseEnable->isEnabled());
        QVERIFY(Find<QCheckBox>(page, 1032)->isEnabled());
        QVERIFY(Find<QCheckBox>(page, 1033)->isEnabled());
        QVERIFY(host.Modified());
        // The box only is cleared; the pause key stays enabled in the table.
        QVERIFY(host.core->Clicks().enabled[SlotPause]);

        Find<QCheckBox>(page, 1032)->click();
        QVERIFY(host.core->Behavior().startAtCenter.load());
        Find<QCheckBox>(page, 1162)->click();
        QVERIFY(!host.core->Modes().paused.load());
        QVERIFY(!host.core->Behavior().keyActivated.load());
        QVERIFY(Logged(host.Events(), "light red off"));
        QCOMPARE(Text(page, 1084), QStringLiteral("Center"));
        QVERIFY(pauseEnable->isChecked());
        QVERIFY(pauseEnable->isEnabled());
        QVERIFY(!Find<QCheckBox>(page, 1032)->isEnabled());
    }

    void EnableBoxesAndTheirMarking()
    {
        TestHost host;
        ClickSettings& clicks = host.core->Clicks();
        clicks.enabled[SlotPause] = false;
        clicks.enabled[SlotCenter] = false;
        host.ClearModified();
        CCursorBehaviorPropPage page(host);
        // Before the page is first filled, the pause box changes the table but not the profile's flag.
        Find<QCheckBox>(page, 1007)->click();
        QVERIFY(clicks.enabled[SlotPause]);
        QVERIFY(!host.Modified());
        Find<QCheckBox>(page, 1008)->click();
        QVERIFY(clicks.enabled[SlotCenter]);
        QVERIFY(host.Modified());

        page.show();
        host.ClearModified();
        Find<QCheckBox>(page, 1007)->click();
        QVERIFY(!clicks.enabled[SlotPause]);
        QVERIFY(host.Modified());
    }

    void StickyInvertsTheStoredFlag()
    {
        TestHost host;
        CCursorBehaviorPropPage page(host);
        page.show();
        ClickSettings& clicks = host.core->Clicks();
        Find<QCheckBox>(page, 1025)->click();
        QVERIFY(clicks.sticky[SlotScroll]);
        Find<QCheckBox>(page, 1025)->click();
        QVERIFY(!clicks.sticky[SlotScroll]);
        // Changed behind the page's back: the box still flips the record, not copies itself into it.
        clicks.sticky[SlotPrecision] = true;
        host.ClearModified();
        Find<QCheckBox>(page, 1034)->click();
        QVERIFY(Find<QCheckBox>(page, 1034)->isChecked());
        QVERIFY(!clicks.sticky[SlotPrecision]);
        QVERIFY(host.Modified());
    }

    void SiblingRefreshAppliesKeyActivation()
    {
        TestHost host;
        CCursorBehaviorPropPage page(host);
        page.show();
        CursorBehavior& behavior = host.core->Behavior();
        behavior.keyActivated = true;
        behavior.mouseOverrideTimer.SetDelay(2500.0);
        behavior.keyboardOverrideDelay = 3000;
        host.core->Clicks().slots[SlotScroll].SetCode(F10);
        host.ClearModified();
        page.OnQuerySiblings(0x1234, 0);
        QVERIFY(!host.core->Modes().paused.load());
        page.OnQuerySiblings(SiblingRefreshCode, 0);
        QVERIFY(host.core->Modes().paused.load());
        QVERIFY(Find<QCheckBox>(page, 1162)->isChecked());
        QCOMPARE(Text(page, 1091), QStringLiteral("F10"));
        QCOMPARE(Text(page, 1082), QStringLiteral("2.5"));
        // The typing slider keeps its position.
        QCOMPARE(Text(page, 1085), QStringLiteral("0.0"));
        QVERIFY(host.Modified());
    }

    void TypingDelayGreyedWithoutTypingWatch()
    {
        TestHost host;
        host.watchesTyping = false;
        CCursorBehaviorPropPage page(host);
        page.show();
        for (int id : {1145, 1085, 1146, 1126, 1127, 1002})
            QVERIFY(!Find<QWidget>(page, id)->isEnabled());
        QVERIFY(Find<QWidget>(page, 1000)->isEnabled());
    }

    void ChangeStoresTheCapturedKey()
    {
        TestHost host;
        CCursorBehaviorPropPage page(host);
        page.show();
        // The key arrives once the dialog's own loop runs.
        QTimer::singleShot(0, &page, [&host] { host.keyboardHook.Press(F10); });
        Find<QPushButton>(page, 1024)->click();
        QCOMPARE(host.core->Clicks().slots[SlotPrecision].GetCode(), F10);
        QCOMPARE(Text(page, 1090), QStringLiteral("F10"));
        QVERIFY(!host.keyboardHook.IsFiltering());
    }
};

QTEST_MAIN(BehaviorPageTest)
#include "BehaviorPageTest.moc"
