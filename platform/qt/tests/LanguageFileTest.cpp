// Which files count as a language of these programs, and what installing one does to the application: its
// texts, the writing direction (right to left for Arabic), the number format; and all of it undone after.
#include "LanguageFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString fixtures;

QString Fixture(const char* name)
{
    return QDir(fixtures).filePath(QString::fromLatin1(name));
}
} // namespace

class LanguageFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void OnlyAFinishedFileOfOursIsALanguage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("ours") << Fixture("right_to_left.qm") << QStringLiteral("العربية");
        QTest::newRow("another program's") << Fixture("another_program.qm") << QString();
        QTest::newRow("name unfinished") << Fixture("unfinished_name.qm") << QString();
        QTest::newRow("missing") << Fixture("missing.qm") << QString();
        QTest::newRow("broken") << broken.filePath(QStringLiteral("broken.qm")) << QString();
    }
    void OnlyAFinishedFileOfOursIsALanguage()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QTranslator translator;
        QCOMPARE(platform::qt::LoadLanguageFile(translator, file), !name.isEmpty());
        QCOMPARE(platform::qt::LanguageName(translator), name);
        // A file refused leaves nothing behind that could translate a text.
        if (name.isEmpty())
            QVERIFY(translator.isEmpty());
    }

    void TheStoredChoiceNamesOnlyAFileInTheLanguageFolder_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "de.qm"
                               << "/data/Language/de.qm";
        QTest::newRow("region") << "pt_BR.qm"
                                << "/data/Language/pt_BR.qm";
        QTest::newRow("built-in") << "tessaly"
                                  << "";
        QTest::newRow("none") << ""
                              << "";
        QTest::newRow("up and out") << "../../etc/x.qm"
                                    << "";
        QTest::newRow("absolute") << "/tmp/x.qm"
                                  << "";
        QTest::newRow("hidden") << ".qm"
                                << "";
        QTest::newRow("other kind") << "de.so"
                                    << "";
    }
    void TheStoredChoiceNamesOnlyAFileInTheLanguageFolder()
    {
        QFETCH(QString, choice);
        QFETCH(QString, file);
        QCOMPARE(platform::qt::ChosenLanguageFile(QStringLiteral("/data"), choice), file);
    }

    void ARightToLeftLanguageTurnsTheWholeApplicationAndIsUndoneAfter()
    {
        QWidget before;
        QVERIFY(!before.isRightToLeft());
        {
            const platform::qt::ApplicationLanguage language(Fixture("right_to_left.qm"));
            QVERIFY(language.Installed());
            QCOMPARE(QCoreApplication::translate("Fixture", "Left click"), QStringLiteral("نقرة يسرى"));
            QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
            QWidget window;
            QVERIFY(window.isRightToLeft());
            QVERIFY(before.isRightToLeft());
            QCOMPARE(QLocale().language(), QLocale::Arabic);
        }
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(!before.isRightToLeft());
        QCOMPARE(QCoreApplication::translate("Fixture", "Left click"), QStringLiteral("Left click"));
    }

    void AFileNotOursLeavesEnglishLeftToRight()
    {
        const platform::qt::ApplicationLanguage language(Fixture("unfinished_name.qm"));
        QVERIFY(!language.Installed());
        QCOMPARE(QCoreApplication::translate("Fixture", "Left click"), QStringLiteral("Left click"));
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void initTestCase()
    {
        QVERIFY(broken.isValid());
        QFile file(broken.filePath(QStringLiteral("broken.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The start of a real language file, cut short.
        QFile real(Fixture("right_to_left.qm"));
        QVERIFY(real.open(QIODevice::ReadOnly));
        file.write(real.read(real.size() / 2));
    }

private:
    QTemporaryDir broken;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    fixtures = QString::fromUtf8(TESSALY_LANGUAGE_FIXTURES);
    LanguageFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageFileTest.moc"
