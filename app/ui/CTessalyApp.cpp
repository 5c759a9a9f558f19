#include "CTessalyApp.h"

#include "CTessalyDlg.h"
#include "StringTable.h"
#include "standin/DemoCamera.h"
#include "standin/InstanceLink.h"
#include "standin/NamedLock.h"
#include "standin/NullServices.h"
#include "standin/XTestDesktop.h"

#include "SteadyClock.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>

#include <cstdio>

namespace tessaly {

CTessalyApp::CTessalyApp() : instanceGuard(std::make_unique<standin::NamedLock>(InstanceLockName)) {}

CTessalyApp::~CTessalyApp() = default;

std::map<int, std::string> CTessalyApp::LoadLanguage(const QString& fileName, QTranslator& translator)
{
    std::map<int, std::string> texts;
    if (!translator.load(QStringLiteral("Language/") + fileName))
        return texts;
    // Each text is translated from its English original in the string table's context.
    for (int id : StringTable::Ids()) {
        const std::string original(StringTable::BuiltInText(id));
        const QString translated = translator.translate("StringTable", original.c_str());
        if (!translated.isEmpty())
            texts.emplace(id, translated.toStdString());
    }
    return texts;
}

int CTessalyApp::InitInstance()
{
    {
        const standin::NamedLock veltrane(VeltraneLockName);
        if (veltrane.AlreadyExisted()) {
            QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                                 QString::fromUtf8(StringTable::Text(IDS_VELTRANE_RUNNING)));
            return 1;
        }
    }
    if (instanceGuard->AlreadyExisted()) {
        // Another Tessaly runs: it brings its shown window forward, and this one ends either way.
        standin::InstanceLink::AskFirstInstance();
        return 0;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Quillon"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaly"));
    // Data files are found next to the program, wherever it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    const QString language =
        QSettings().value(QStringLiteral("Settings/LanguageDll"), QStringLiteral("tessaly.exe")).toString();
    translator = std::make_unique<QTranslator>();
    std::map<int, std::string> texts = LoadLanguage(language, *translator);
    if (!texts.empty() || !translator->isEmpty()) {
        QCoreApplication::installTranslator(translator.get());
        StringTable::InstallLanguage(std::move(texts));
    }

    platform::linux_desktop::SteadyClock clock;
    standin::XTestDesktop desktop;
    standin::NullSystemCursors cursors;
    standin::NullAccessibility accessibility;
    // No camera source for real cameras yet: the demo camera stands in, and the status bar says so.
    auto camera = std::make_unique<standin::DemoCamera>();
    std::fputs("tessaly: no camera attached; using the demo camera.\n", stderr);

    CTessalyDlg mainWindow(DesktopServices{clock, desktop, cursors, accessibility, nullptr},
                           std::move(camera), SetupOptions{});
    const standin::InstanceLink link([&mainWindow] { mainWindow.BringForward(); });
    return mainWindow.Run();
}

} // namespace tessaly
