// The programs' pictures as users see them: visible on a light and on a dark desktop, and drawn anew, not
// enlarged, on a screen of twice the density.
#include "PictureCheck.h"
#include "SvgArtwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using platform::qt::test::EdgePixels;
using platform::qt::test::MixedBlocks;
using platform::qt::test::VisibleShare;

class ArtworkTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void VisibleOnLightAndDarkAndSharpAtTwiceTheDensity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << QStringLiteral("logo") << QSize(164, 24);
        QTest::newRow("icon") << QStringLiteral("tessaly") << QSize(32, 32);
        QTest::newRow("camera") << QStringLiteral("camera") << QSize(32, 32);
    }
    // The menu icons the package installs, drawn from their files as the desktop draws them.
    void MenuIconsAreVisibleOnLightAndDark()
    {
        for (const char* file : {"org.quillon.Tessaly.svg", "org.quillon.Ostrevo.svg"}) {
            QSvgRenderer renderer(QStringLiteral(TESSALY_ICON_DIR "/") + QLatin1String(file));
            QVERIFY2(renderer.isValid(), file);
            QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::transparent);
            {
                QPainter painter(&icon);
                renderer.render(&painter);
            }
            for (const QColor background : {QColor(Qt::white), QColor(32, 32, 32), QColor(Qt::black)}) {
                const double share = VisibleShare(icon, background);
                QVERIFY2(share >= 0.08, qPrintable(QStringLiteral("%1 on %2: %3 of it visible")
                                                       .arg(file, background.name())
                                                       .arg(share)));
            }
        }
    }

    void VisibleOnLightAndDarkAndSharpAtTwiceTheDensity()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage single = tessaly::RenderArtwork(name, size, 1.0).toImage();
        const QImage twice = tessaly::RenderArtwork(name, size, 2.0).toImage();
        QCOMPARE(twice.size(), size * 2);
        for (const QColor background :
             {QColor(Qt::white), QColor(240, 240, 240), QColor(32, 32, 32), QColor(Qt::black)}) {
            const double share = VisibleShare(twice, background);
            QVERIFY2(
                share >= 0.08,
                qPrintable(
                    QStringLiteral("%1 on %2: %3 of it visible").arg(name, background.name()).arg(share)));
        }
        const int edges = EdgePixels(single);
        QVERIFY2(MixedBlocks(twice) >= edges / 2,
                 qPrintable(QStringLiteral("%1 mixed blocks at 2x, %2 edge pixels at 1x")
                                .arg(MixedBlocks(twice))
                                .arg(edges)));
    }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
