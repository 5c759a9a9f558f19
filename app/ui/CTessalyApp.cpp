#include "CTessalyApp.h"

#include "CTessalyDlg.h"
#include "LargeTargets.h"
#include "ScrollCursorOverlay.h"
#include "StringTable.h"
#include "platform/AsyncAccessibility.h"

#include "AtomicFile.h"
#include "AtspiAccessibility.h"
#include "CameraSourceCatalog.h"
#include "CameraSourceChoice.h"
#include "FileLocks.h"
#include "OwnKeyLedger.h"
#include "Priority.h"
#include "QtSettingsStore.h"
#include "SocketMessageLink.h"
#include "SteadyClock.h"
#include "X11Desktop.h"
#include "XInputKeyboardHook.h"

#include "platform/OwnInputTag.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>

namespace tessaly {

CTessalyApp::CTessalyApp()
    : locks(std::make_unique<platform::linux_desktop::FileLocks>()),
      instanceGuard(locks->Create(InstanceLockName))
{}

CTessalyApp::~CTessalyApp() = default;

std::map<int, std::string> CTessalyApp::LoadLanguage(const QString& path, QTranslator& translator)
{
    std::map<int, std::string> texts;
    if (!translator.load(path))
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
    using namespace platform::linux_desktop;
    if (locks->Create(VeltraneLockName)->AlreadyExisted()) {
        QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                             QString::fromUtf8(StringTable::Text(IDS_VELTRANE_RUNNING)));
        return 1;
    }
    SocketMessageLink link;
    if (instanceGuard->AlreadyExisted()) {
        // Another Tessaly runs: it brings its shown window forward, if it has one, and this one ends.
        if (platform::MessageTarget* first = link.FindByUserData(platform::OwnInputTag))
            first->PostMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        return 0;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Quillon"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaly"));
    // Data files are found next to the program, wherever it was started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    QtSettingsStore store;
    // Every window's controls take the target size from the start.
    platform::qt::ApplyTargetSize(platform::qt::TargetPx(ReadLargeTargets(store)));
    const std::string language = store.GetString("Settings", "LanguageDll", "tessaly.exe");
    translator = std::make_unique<QTranslator>();
    std::map<int, std::string> texts = LoadLanguage(QStringLiteral("Language/") + QString::fromStdString(language), *translator);
    if (!translator->isEmpty()) {
        QCoreApplication::installTranslator(translator.get());
        StringTable::InstallLanguage(std::move(texts));
    }

    // Before any worker starts, so that the workers inherit it; failing, Tessaly runs at normal priority.
    RaiseProcessPriority();
    SteadyClock clock;
    OwnKeyLedger ledger(clock);
    X11Desktop desktop(std::string{}, &ledger);
    XInputKeyboardHook keyboardHook(clock, &ledger);
    // The desktop's own pointer shapes stay as they are; the scroll mode shows its shape beside them.
    ScrollCursorOverlay cursors;
    // Where the accessibility bus is not there every query fails and gravity never snaps. Its D-Bus queries
    // run on the decorator's worker, so the frame thread never waits for them.
    platform::atspi::AtspiAccessibility atspiAccessibility;
    platform::AsyncAccessibility accessibility(atspiAccessibility);
    DiskWriter disk;
    const std::string source = platform::demo::CameraSourceName(&store);
    if (platform::demo::IsDemoSource(source))
        std::fputs("tessaly: running on the demo camera: a simulated head moves a dot.\n", stderr);
    platform::camera::CameraSourceCatalog cameraSources;
    platform::camera::AddStandardSources(cameraSources, clock);
    std::unique_ptr<Quillon::CameraDriver> camera = cameraSources.Make(source);
    if (!camera)
        camera = platform::demo::MakeCameraSource(source, clock);

    DesktopServices services{
        clock, desktop, cursors, accessibility, keyboardHook.IsWatching() ? &keyboardHook : nullptr,
        &disk, &store,  &desktop};
    services.raiseFramePriority = [] { RaiseCurrentThreadPriority(); };
    services.watchDevices = true;
    services.cameraSources = &cameraSources;
    services.cameraSource = source;
    CTessalyDlg mainWindow(services, std::move(camera));
    // Other programs find the shown window by its marker; the window keeps it current.
    const auto published = link.Publish("#32770", "Tessaly", 0, mainWindow);
    mainWindow.SetLinkWindow(published.get());
    const int status = mainWindow.Run();
    mainWindow.SetLinkWindow(nullptr);
    return status;
}

} // namespace tessaly
