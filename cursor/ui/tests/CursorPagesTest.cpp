#include "CCursorGravityPropPage.h"
#include "CCursorPropertyPage.h"
#include "SheetFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>

using namespace tessaly;
using tessaly::test::Find;
using tessaly::test::TestHost;

namespace {

QString Label(QWidget& page, int id)
{
    return Find<QLabel>(page, id)->text();
}

bool Logged(const std::vector<std::string>& events, const std::string& event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

} // namespace

class CursorPagesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void OpeningTheMovementPageMarksTheProfile()
    {
        TestHost host;
        host.ClearModified();
        CCursorPropertyPage page(host);
        QVERIFY(!host.Modified());
        page.show();
        QVERIFY(host.Modified());
        QCOMPARE(Label(page, 1097), QStringLiteral("3"));
        QCOMPARE(Label(page, 1099), QStringLiteral("39"));
        QCOMPARE(Find<QSlider>(page, 1003)->maximum(), 20);
        QCOMPARE(Find<QSlider>(page, 1068)->minimum(), 10);
        QVERIFY(Find<QRadioButton>(page, 1113)->isChecked());
        QCOMPARE(Find<QLabel>(page, 1115)->property("iconId").toInt(), 136);
        // The sibling refresh marks it again.
        host.ClearModified();
        page.OnQuerySiblings(0x1234, 0);
        QVERIFY(!host.Modified());
        page.OnQuerySiblings(SiblingRefreshCode, 0);
        QVERIFY(host.Modified());
    }

    void LinkMovesBothSpeeds()
    {
        TestHost host;
        CCursorPropertyPage page(host);
        page.show();
        CursorEngine& cursor = host.core->Cursor();
        Find<QSlider>(page, 1003)->setValue(7);
        QCOMPARE(Find<QSlider>(page, 1002)->value(), 7);
        QCOMPARE(Label(page, 1098), QStringLiteral("7"));
        QCOMPARE(cursor.GetXSpeed(), 7);
        QCOMPARE(cursor.GetYSpeed(), 7);

        Find<QCheckBox>(page, 1071)->click();
        QVERIFY(!cursor.GetLinkXY());
        Find<QSlider>(page, 1002)->setValue(12);
        QCOMPARE(cursor.GetXSpeed(), 7);
        QCOMPARE(cursor.GetYSpeed(), 12);

        // Setting Link copies the horizontal position to the vertical slider at once.
        Find<QCheckBox>(page, 1071)->click();
        QCOMPARE(Find<QSlider>(page, 1002)->value(), 7);
        QCOMPARE(cursor.GetYSpeed(), 7);
    }

    void StepButtonsStayInRangeAndStillApply()
    {
        TestHost host;
        CCursorPropertyPage page(host);
        page.show();
        CursorEngine& cursor = host.core->Cursor();
        Find<QSlider>(page, 1003)->setValue(20);
        cursor.SetInvertX(true); // behind the page's back: the next Apply takes the box again
        Find<QPushButton>(page, 1138)->click();
        QCOMPARE(Find<QSlider>(page, 1003)->value(), 20);
        QCOMPARE(cursor.GetXSpeed(), 20);
        QVERIFY(!cursor.GetInvertX());
        Find<QPushButton>(page, 1137)->click();
        QCOMPARE(cursor.GetXSpeed(), 19);
        QCOMPARE(cursor.GetYSpeed(), 19);
    }

    void SmoothingLabelShowsThePosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("scale");
        QTest::newRow("low end") << 10 << 1.0f;
        QTest::newRow("high end") << 120 << 111.0f;
    }
    void SmoothingLabelShowsThePosition()
    {
        QFETCH(int, position);
        QFETCH(float, scale);
        TestHost host;
        CCursorPropertyPage page(host);
        page.show();
        Find<QSlider>(page, 1068)->setValue(position);
        QCOMPARE(host.core->Cursor().GetSmoothingScale(), scale);
        QCOMPARE(Label(page, 1099), QString::number(position));
    }

    void PositioningInversionAndRotation()
    {
        TestHost host;
        CCursorPropertyPage page(host);
        page.show();
        host.Events();
        host.ClearModified();
        Find<QRadioButton>(page, 1114)->click();
        QCOMPARE(host.core->Cursor().GetMotionMode(), 0);
        QVERIFY(Logged(host.Events(), "light case on"));
        QCOMPARE(host.shell.motionModes.back(), false);
        QVERIFY(host.Modified());
        Find<QRadioButton>(page, 1113)->click();
        QVERIFY(Logged(host.Events(), "light case off"));
        QCOMPARE(host.shell.motionModes.back(), true);

        Find<QCheckBox>(page, 1070)->click();
        QVERIFY(host.core->Cursor().GetInvertY());
        Find<QRadioButton>(page, 1012)->click();
        QCOMPARE(host.core->Cursor().GetRotationAngle(), 2);
        QCOMPARE(Find<QLabel>(page, 1115)->property("iconId").toInt(), 138);
    }

    void GravityScales_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("snapMs");
        QTest::addColumn<QString>("snapText");
        QTest::addColumn<int>("stickMs");
        QTest::addColumn<QString>("stickText");
        QTest::newRow("zero") << 0 << 0 << "0.00" << 0 << "0.0";
        QTest::newRow("defaults") << 4 << 200 << "0.20" << 400 << "0.4";
        QTest::newRow("odd") << 13 << 650 << "0.65" << 1300 << "1.3";
        QTest::newRow("top") << 20 << 1000 << "1.00" << 2000 << "2.0";
    }
    void GravityScales()
    {
        QFETCH(int, position);
        TestHost host;
        CCursorGravityPropPage page(host);
        page.show();
        QCOMPARE(Find<QSlider>(page, 1126)->maximum(), 20);
        QCOMPARE(Find<QSlider>(page, 1128)->maximum(), 20);
        Find<QSlider>(page, 1126)->setValue(position);
        Find<QSlider>(page, 1128)->setValue(position);
        const CursorGravity& gravity = host.core->Behavior().gravity;
        QTEST(static_cast<int>(gravity.snapTimer.GetDelay()), "snapMs");
        QTEST(Label(page, 1130), "snapText");
        QTEST(static_cast<int>(gravity.stickTimer.GetDelay()), "stickMs");
        QTEST(Label(page, 1083), "stickText");
    }

    void GravityPageShowsStoredTimesTruncated()
    {
        TestHost host;
        CursorGravity& gravity = host.core->Behavior().gravity;
        CCursorGravityPropPage page(host);
        page.show();
        QCOMPARE(Find<QSlider>(page, 1126)->value(), 4);
        QCOMPARE(Label(page, 1130), QStringLiteral("0.20"));
        QCOMPARE(Find<QSlider>(page, 1128)->value(), 5);
        QCOMPARE(Label(page, 1083), QStringLiteral("0.5"));

        gravity.snapTimer.SetDelay(230.0);
        host.ClearModified();
        page.OnQuerySiblings(SiblingRefreshCode, 0);
        QCOMPARE(Find<QSlider>(page, 1126)->value(), 4);
        QCOMPARE(gravity.snapTimer.GetDelay(), 230.0);
        QVERIFY(!host.Modified());
        Find<QPushButton>(page, 1132)->click();
        Find<QPushButton>(page, 1131)->click();
        QCOMPARE(gravity.snapTimer.GetDelay(), 200.0);
        QVERIFY(host.Modified());
    }

    void GravityBoxesSetTheirFlags()
    {
        TestHost host;
        CCursorGravityPropPage page(host);
        page.show();
        CursorBehavior& behavior = host.core->Behavior();
        host.ClearModified();
        Find<QCheckBox>(page, 1027)->click();
        QVERIFY(behavior.useGravity.load());
        QVERIFY(host.Modified());
        const std::pair<int, std::atomic<bool>*> kinds[] = {{1029, &behavior.gravity.buttons},
                                                            {1030, &behavior.gravity.menus},
                                                            {1031, &behavior.gravity.icons},
                                                            {1134, &behavior.gravity.listCtrlItems}};
        for (const auto& [id, flag] : kinds) {
            Find<QCheckBox>(page, id)->click();
            QVERIFY2(!flag->load(), qPrintable(QString::number(id)));
        }
        QVERIFY(behavior.gravity.controlBoxes.load());
        Find<QCheckBox>(page, 1027)->click();
        QVERIFY(!behavior.useGravity.load());
    }

    // Where gravity cannot work the page says why and greys out every setting, which keeps its value.
    void GravityPageSaysWhyGravityCannotWorkHere()
    {
        for (const bool unavailable : {false, true}) {
            TestHost host;
            host.gravityUnavailable = unavailable ? "Gravity is off on this desktop." : "";
            host.core->Behavior().useGravity = true;
            CCursorGravityPropPage page(host);
            page.show();
            auto* note = page.findChild<QLabel*>(
                QStringLiteral("control%1").arg(CCursorGravityPropPage::UnavailableId));
            QCOMPARE(note != nullptr && note->isVisible(), unavailable);
            if (note)
                QCOMPARE(note->text(), QStringLiteral("Gravity is off on this desktop."));
            for (const int id : {1027, 1029, 1030, 1031, 1134})
                QCOMPARE(Find<QCheckBox>(page, id)->isEnabled(), !unavailable);
            for (QSlider* slider : page.findChildren<QSlider*>())
                QCOMPARE(slider->isEnabled(), !unavailable);
            QVERIFY(Find<QCheckBox>(page, 1027)->isChecked());
        }
    }
};

QTEST_MAIN(CursorPagesTest)
#include "CursorPagesTest.moc"
