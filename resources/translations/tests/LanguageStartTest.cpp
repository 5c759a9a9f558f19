// One language as a user meets it: chosen on the Setup page among the language files that ship (a broken
// file and another program's file beside them left out), then, at the next start, the main window, the
// settings sheet, the help page and Ostrevo in it, laid out right to left where the language is written so.
#include "COstrevoDlg.h"
#include "CSetupPropertyPage.h"
#include "CTessalyApp.h"
#include "CTessalyPropertySheet.h"
#include "HelpPages.h"
#include "MainWindowHarness.h"
#include "OstrevoLanguage.h"
#include "OstrevoWorld.h"
#include "SheetFixture.h"
#include "StringTable.h"

#include "settings/qt/QtSettingsStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTabWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>
#include <set>
#include <utility>

using namespace tessaly;

namespace {

struct Arguments
{
    QString language;      // "de", "pt_BR", "ar"
    QString languageFiles; // the build's folder "Language"
    QString sources;       // resources/translations
};
Arguments arguments;

// The finished translations of one .ts file by context and source, read as a translator wrote them.
std::map<std::pair<QString, QString>, QString> Finished(const QString& path)
{
    std::map<std::pair<QString, QString>, QString> finished;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return finished;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const bool done = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (done && !text.isEmpty())
                finished[{context, source}] = text;
        }
    }
    return finished;
}

QString Expected(const QString& program, const char* context, const char* source)
{
    const auto texts =
        Finished(arguments.sources + QStringLiteral("/%1_%2.ts").arg(program, arguments.language));
    const auto found = texts.find({QLatin1String(context), QLatin1String(source)});
    return found != texts.end() ? found->second : QString();
}

// The names of every language that ships (its name entry finished), as the Setup page must list them.
std::set<QString> ShippedNames()
{
    std::set<QString> names{QStringLiteral("English")};
    for (const QString& file : QDir(arguments.sources).entryList({QStringLiteral("tessaly_*.ts")})) {
        const auto texts = Finished(arguments.sources + QLatin1Char('/') + file);
        if (const auto name = texts.find({QStringLiteral("LanguageName"), QStringLiteral("English")});
            name != texts.end())
            names.insert(name->second);
    }
    return names;
}

template <class Widget> Widget* WithText(QWidget& window, const QString& text)
{
    for (Widget* widget : window.findChildren<Widget*>())
        if (widget->text() == text)
            return widget;
    return nullptr;
}

} // namespace

class LanguageStartTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ChosenOnTheSetupPageItShowsAtTheNextStart()
    {
        const QString name = Expected(QStringLiteral("tessaly"), "LanguageName", "English");
        QVERIFY2(!name.isEmpty(), "the language names itself in its LanguageName entry");
        const bool rightToLeft = QLocale(arguments.language).textDirection() == Qt::RightToLeft;
        test::TestHost host;
        const QDir languages(QString::fromStdString((host.folder / "Language").string()));
        QVERIFY(languages.mkpath(QStringLiteral(".")));
        for (const QString& file : QDir(arguments.languageFiles).entryList({QStringLiteral("*.qm")}))
            QVERIFY(QFile::copy(arguments.languageFiles + QLatin1Char('/') + file, languages.filePath(file)));
        // Neither a damaged file nor a translation file of another program is a language of Tessaly's.
        QFile broken(languages.filePath(QStringLiteral("broken.qm")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd-cut short");
        broken.close();
        const QString foreign =
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
        if (QFile::exists(foreign))
            QVERIFY(QFile::copy(foreign, languages.filePath(QStringLiteral("foreign.qm"))));

        {
            CTessalyPropertySheet sheet(host, nullptr);
            sheet.show();
            auto* box = test::Find<QComboBox>(sheet.SetupPage(), 1017);
            std::set<QString> listed;
            int chosen = -1;
            for (int i = 0; i < box->count(); ++i) {
                listed.insert(box->itemText(i));
                if (box->itemText(i) == name)
                    chosen = i;
            }
            QCOMPARE(listed, ShippedNames());
            QCOMPARE(box->count(), static_cast<int>(listed.size()));
            QVERIFY(chosen >= 0);
            box->setCurrentIndex(chosen);
            Q_EMIT box->activated(chosen);
            QCOMPARE(host.Store().GetString("Settings", "LanguageDll", ""),
                     (arguments.language + ".qm").toStdString());
            QCOMPARE(host.shell.shown, std::vector<int>{2014});
        }

        // The next start of Tessaly.
        {
            const auto language = CTessalyApp::InstallChosenLanguage(host.Store(), host.folder);
            QVERIFY(language->Installed());
            QCOMPARE(QApplication::isRightToLeft(), rightToLeft);
            QTemporaryDir folder;
            const QString previous = QDir::currentPath();
            QDir::setCurrent(folder.path());
            {
                test::Harness harness;
                harness.window->OnInitDialog();
                const QString panel =
                    Expected(QStringLiteral("tessaly"), "tessaly::CTessalyDlg", "Control &Panel...");
                QVERIFY2(!panel.isEmpty() && panel != QStringLiteral("Control &Panel..."), qPrintable(panel));
                QVERIFY2(WithText<QAbstractButton>(*harness.window, panel) != nullptr, qPrintable(panel));
                QCOMPARE(harness.window->isRightToLeft(), rightToLeft);
                harness.window->OnDestroy();
            }
            QDir::setCurrent(previous);

            // The help comes in the language too, from its own folder.
            const QString help = HelpPages({}, arguments.sources + QStringLiteral("/..")).IndexPath();
            QCOMPARE(QFileInfo(help).absoluteFilePath(),
                     QFileInfo(arguments.sources +
                               QStringLiteral("/../Help/%1/tq-index.html").arg(arguments.language))
                         .absoluteFilePath());
            QVERIFY2(QFileInfo(help).isFile(), qPrintable(help));

            CTessalyPropertySheet sheet(host, nullptr);
            const QString caption = Expected(QStringLiteral("tessaly"), "StringTable", "Tessaly Settings");
            QVERIFY2(!caption.isEmpty() && caption != QStringLiteral("Tessaly Settings"),
                     qPrintable(caption));
            QCOMPARE(sheet.windowTitle(), caption);
            QCOMPARE(sheet.isRightToLeft(), rightToLeft);
            // Texts kept in tables and translated when the page is built: the tabs and the hot-key rows.
            const QString clicking = Expected(QStringLiteral("tessaly"), "CTessalyPropertySheet", "Clicking");
            QVERIFY2(!clicking.isEmpty(), "the Clicking tab is translated");
            QCOMPARE(sheet.Pages()->tabText(2), clicking);
            for (const auto& [context, source] : {std::pair{"CClickingPropertyPage", "Left Click:"},
                                                  std::pair{"CCursorBehaviorPropPage", "Pause"}}) {
                const QString row = Expected(QStringLiteral("tessaly"), context, source);
                QVERIFY2(!row.isEmpty(), source);
                QVERIFY2(WithText<QLabel>(sheet, row) != nullptr, qPrintable(row));
            }
        }
        StringTable::InstallLanguage({});
        QVERIFY(!QApplication::isRightToLeft());

        // Ostrevo, started by Tessaly afterwards, reads the choice from Tessaly's settings.
        QtSettingsStore tessalySettings;
        QVERIFY(
            tessalySettings.SetString("Settings", "LanguageDll", arguments.language.toStdString() + ".qm"));
        const auto language = ostrevo::InstallTessalyLanguage(QString::fromStdString(host.folder.string()));
        QVERIFY(language->Installed());
        ostrevo::test::World world;
        ostrevo::COstrevoDlg toolbar(ostrevo::DialogServices{world, world, world, world, world});
        toolbar.Start();
        const QString left = Expected(QStringLiteral("ostrevo"), "COstrevoDlg", "Left click");
        QVERIFY2(!left.isEmpty() && left != QStringLiteral("Left click"), qPrintable(left));
        QCOMPARE(toolbar.Button(ostrevo::Slot::Single)->accessibleName(), left);
        QCOMPARE(toolbar.isRightToLeft(), rightToLeft);
    }
};

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s LANGUAGE LANGUAGE_FOLDER TS_FOLDER [QtTest options]\n", argv[0]);
        return 2;
    }
    arguments = {QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                 QString::fromLocal8Bit(argv[3])};
    // Tessaly's and Ostrevo's settings files live in a folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    argv[3] = argv[0];
    int count = argc - 3;
    QApplication application(count, argv + 3);
    LanguageStartTest test;
    return QTest::qExec(&test, count, argv + 3);
}

#include "LanguageStartTest.moc"
