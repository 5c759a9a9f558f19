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
#include "InputChoice.h"
#include "LanguageFile.h"
#include "LanguageList.h"
#include "Priority.h"
#include "ProgramFolders.h"
#include "QtMonitors.h"
#include "QtSettingsStore.h"
#include "QuitSignals.h"
#include "RuntimeFolder.h"
#include "SharedPointer.h"
#include "SocketMessageLink.h"
#include "SteadyClock.h"
#include "UserFolder.h"

#include "platform/NullServices.h"
#include "platform/OwnInputTag.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace tessaly {

namespace {

using platform::linux_desktop::ProgramDataFolder;
using platform::linux_desktop::ProgramFolder;
using platform::linux_desktop::UserCacheFolder;
using platform::linux_desktop::UserDataFolder;

std::string AbsoluteCameraSource(const std::string& source)
{
    constexpr std::string_view replay = "replay:";
    std::error_code error;
    if (!source.starts_with(replay) || source.size() == replay.size())
        return source;
    const std::filesystem::path file = std::filesystem::absolute(source.substr(replay.size()), error);
    return error ? source : std::string(replay) + file.string();
}

// Where the speech grammar is compiled: beside the program in a portable copy, as ever; for an installed
// program a copy of the grammar that came with it goes to the user's cache folder, fresh at every start,
// since the compiled grammar is written beside its source.
// A copy that fails is told (2033): the speech message would otherwise blame the engine or the microphone.
std::filesystem::path GrammarFolder(const UserFolder& user, const std::filesystem::path& programData)
{
    if (user.portable)
        return user.folder;
    const std::filesystem::path cache = UserCacheFolder();
    if (const std::optional<FailedCopy> failed = CopyGrammar(programData / "grammar.bnf", cache))
        QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                             QString::fromStdString(StringTable::FileProblem(
                                 IDS_COPY_GRAMMAR_FAILED, failed->file.string(), failed->error)));
    return cache;
}

// The engine that comes with the program, in its plugin folder; none when it was built without one.
std::string SpeechEngineFolder()
{
    const std::string engine = TESSALY_SPEECH_ENGINE;
    return engine.empty() ? engine : (platform::linux_desktop::PluginFolder() / engine).string();
}

// Shows a start-up message on the window thread, from any thread; its text is made there.
void WarnLater(std::function<std::string()> text)
{
    QMetaObject::invokeMethod(
        qApp,
        [text = std::move(text)] {
            QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                                 QString::fromStdString(text()));
        },
        Qt::QueuedConnection);
}

int BackendTextId(platform::choice::InputBackend backend)
{
    using enum platform::choice::InputBackend;
    switch (backend) {
    case X11:
        return IDS_BACKEND_X11;
    case Wlroots:
        return IDS_BACKEND_WLROOTS;
    case Uinput:
        return IDS_BACKEND_UINPUT;
    case Portal:
        return IDS_BACKEND_PORTAL;
    }
    return IDS_BACKEND_X11;
}

// The desktop's input back end as the session and the setting "InputBackend" choose it. The portal's
// restore token is kept in the per-user settings, and its refusal or failure is said once.
std::unique_ptr<platform::choice::InputChoice>
ChooseInput(const platform::Clock& clock, platform::Monitors& screens, platform::SettingsStore& store)
{
    using namespace platform::choice;
    const SessionKind session = DetectSession(std::getenv("XDG_SESSION_TYPE"), std::getenv("WAYLAND_DISPLAY"),
                                              std::getenv("DISPLAY"));
    auto refusals = std::make_shared<std::string>();
    auto told = std::make_shared<std::atomic<bool>>(false);
    InputNeeds needs{
        clock, screens, store.GetString("Settings", "PortalRestoreToken", ""),
        [&store](const std::string& token) {
            QMetaObject::invokeMethod(
                qApp, [&store, token] { store.SetString("Settings", "PortalRestoreToken", token); },
                Qt::QueuedConnection);
        },
        [refusals, told](platform::portal::PortalState state, const std::string& detail) {
            using platform::portal::PortalState;
            if (state == PortalState::Refused && !told->exchange(true))
                WarnLater([] { return std::string(StringTable::Text(IDS_PORTAL_REFUSED)); });
            else if (state == PortalState::Failed && !told->exchange(true))
                WarnLater([refusals, detail] {
                    return StringTable::Format(IDS_NO_POINTER, {*refusals + "portal: " + detail});
                });
        }};
    auto input = InputChoice::Choose(
        session, TryOrder(session, ParseInputBackend(store.GetString("Settings", "InputBackend", ""))),
        needs);
    // Read by the messages above on the window thread, which runs them once its event loop has started.
    for (const std::string& refusal : input->Refusals())
        *refusals += refusal + "; ";
    for (const std::string& refusal : input->Refusals())
        std::fprintf(stderr, "tessaly: not using %s\n", refusal.c_str());
    return input;
}

} // namespace

CTessalyApp::CTessalyApp()
    : locks(std::make_unique<platform::linux_desktop::FileLocks>()),
      instanceGuard(locks->Create(InstanceLockName))
{}

CTessalyApp::~CTessalyApp() = default;

std::map<int, std::string> CTessalyApp::StringTableTexts(const QTranslator& translator)
{
    std::map<int, std::string> texts;
    if (translator.isEmpty())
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

std::unique_ptr<platform::qt::ApplicationLanguage>
CTessalyApp::InstallChosenLanguage(const platform::SettingsStore& store,
                                   const std::filesystem::path& programData)
{
    auto language = std::make_unique<platform::qt::ApplicationLanguage>(platform::qt::ChosenLanguageFile(
        QString::fromStdString(programData.string()),
        QString::fromStdString(store.GetString(LanguageSection, LanguageValue, ""))));
    if (language->Installed())
        StringTable::InstallLanguage(StringTableTexts(language->Texts()));
    return language;
}

int CTessalyApp::InitInstance()
{
    using namespace platform::linux_desktop;
    if (locks->Create(VeltraneLockName)->AlreadyExisted()) {
        QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                             QString::fromUtf8(StringTable::Text(IDS_VELTRANE_RUNNING)));
        return 1;
    }
    // From here a logout, systemctl --user stop, Ctrl+C or kill ends the program through its quit path; a
    // signal that comes before the window runs waits for it.
    QuitSignals quitSignals;
    SocketMessageLink link;
    if (instanceGuard->AlreadyExisted()) {
        // Another Tessaly runs: it brings its shown window forward, if it has one, and this one ends.
        if (platform::MessageTarget* first = link.FindByUserData(platform::OwnInputTag, SecondStartPatience))
            first->PostMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
        return 0;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Quillon"));
    QCoreApplication::setApplicationName(QStringLiteral("Tessaly"));
    QtSettingsStore store;
    // Every window's controls take the target size from the start.
    platform::qt::ApplyTargetSize(platform::qt::TargetPx(ReadLargeTargets(store)));
    // Read before the working folder changes, so that a recording named relative to where Tessaly was
    // started is still found.
    const std::string source = AbsoluteCameraSource(platform::demo::CameraSourceName(&store));

    // What comes with the program is found relative to it; the user's own files live where the user may
    // write, and that folder becomes the working folder the profiles are addressed in.
    const std::filesystem::path programFolder = ProgramFolder();
    const std::filesystem::path programData = ProgramDataFolder(programFolder);
    const UserFolder user = ChooseUserFolder(programFolder, UserDataFolder());
    std::vector<std::string> userFolderProblems;
    if (!user.portable) {
        const PreparedUserFolder prepared = PrepareUserFolder(user.folder, {programFolder, programData});
        if (!prepared.result)
            userFolderProblems.push_back(StringTable::FileProblem(
                IDS_CREATE_DATA_FOLDER_FAILED, prepared.failed.string(), prepared.result.error));
        for (const FailedCopy& failed : prepared.notCopied)
            userFolderProblems.push_back(
                StringTable::FileProblem(IDS_OFFER_PROFILE_FAILED, failed.file.string(), failed.error));
    }
    std::error_code ignored;
    std::filesystem::current_path(user.folder, ignored);

    // The language chosen on the Setup page; a file that is missing, broken or not ours leaves English.
    language = InstallChosenLanguage(store, programData);
    for (const std::string& problem : userFolderProblems)
        QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                             QString::fromStdString(problem));

    // Before any worker starts, so that the workers inherit it; failing, Tessaly runs at normal priority.
    RaiseProcessPriority();
    SteadyClock clock;
    platform::qt::QtMonitors screens;
    const auto input = ChooseInput(clock, screens, store);
    // Screens plugged in, removed or rearranged reach back ends that cannot learn them themselves.
    const QObject screensWatch;
    const auto screensChanged = [&input] { input->MonitorsChanged(); };
    QObject::connect(qApp, &QGuiApplication::screenAdded, &screensWatch, screensChanged);
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &screensWatch, screensChanged);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &screensWatch, screensChanged);
    // Where no client may ask where the pointer is (Wayland), Ostrevo hears it from Tessaly over the link.
    std::optional<platform::choice::PointerTeller> teller;
    QTimer toolbarLookup;
    if (input->Backend() != platform::choice::InputBackend::X11) {
        teller.emplace(input->Desktop(), link);
        QObject::connect(&toolbarLookup, &QTimer::timeout, [&teller] { teller->FindToolbar(); });
        toolbarLookup.start(1000);
    }
    platform::DesktopInput& desktop =
        teller ? static_cast<platform::DesktopInput&>(*teller) : input->Desktop();
    // The desktop's own pointer shapes stay as they are; the scroll mode shows its shape beside them.
    ScrollCursorOverlay cursors;
    // Where the accessibility bus is not there every query fails and gravity never snaps; where the
    // accessibility extents are no screen positions (Wayland) it is not asked at all. Its D-Bus queries run
    // on the decorator's worker, so the frame thread never waits for them.
    std::optional<platform::atspi::AtspiAccessibility> atspiAccessibility;
    platform::NoAccessibility noAccessibility;
    if (input->GravityWorks())
        atspiAccessibility.emplace();
    platform::AsyncAccessibility accessibility(
        atspiAccessibility ? static_cast<platform::Accessibility&>(*atspiAccessibility) : noAccessibility);
    DiskWriter disk;
    if (platform::demo::IsDemoSource(source))
        std::fputs("tessaly: running on the demo camera: a simulated head moves a dot.\n", stderr);
    platform::camera::CameraSourceCatalog cameraSources;
    platform::camera::AddStandardSources(cameraSources, clock,
                                         platform::linux_desktop::PluginFolder() /
                                             platform::camera::VideoModuleFileName);
    std::unique_ptr<Quillon::CameraDriver> camera = cameraSources.Make(source);
    if (!camera)
        camera = platform::demo::MakeCameraSource(source, clock);

    DesktopServices services{clock,         desktop, cursors, accessibility,
                             input->Hook(), &disk,   &store,  &input->DesktopMonitors()};
    services.inputBackendText = [&input] {
        std::string text =
            StringTable::Format(IDS_INPUT_BACKEND, {StringTable::Text(BackendTextId(input->Backend()))});
        // Where the keys come from the kernel's devices, none of which may be read now.
        if (input->ReadableKeyboards() == 0)
            text += "\n\n" + std::string(StringTable::Text(IDS_NO_KEYBOARDS));
        return text;
    };
    if (!input->GravityWorks())
        services.gravityUnavailable = StringTable::Text(IDS_GRAVITY_WAYLAND);
    services.raiseFramePriority = [] { RaiseCurrentThreadPriority(); };
    services.watchDevices = true;
    services.cameraSources = &cameraSources;
    services.cameraSource = source;
    services.programData = programData;
    services.grammarFolder = GrammarFolder(user, programData);
    services.speechEngine = SpeechEngineFolder();
    CTessalyDlg mainWindow(services, std::move(camera));
    QSocketNotifier quitNotifier(quitSignals.Fd(), QSocketNotifier::Read);
    quitNotifier.setEnabled(quitSignals.Fd() >= 0);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &mainWindow, [&quitSignals, &mainWindow] {
        if (quitSignals.Take() != 0)
            mainWindow.OnEndSession();
    });
    // Other programs find the shown window by its marker; the window keeps it current.
    const auto published = link.Publish("#32770", "Tessaly", 0, mainWindow);
    mainWindow.SetLinkWindow(published.get());
    // Without its private folder neither the guard nor the link works: said once, and Tessaly runs on. It
    // is said once the window runs, when the cursor moves and clicks work to answer the box.
    if (const auto refused = LinkFolderRefusal())
        QTimer::singleShot(0, &mainWindow, [text = StringTable::RuntimeFolderRefused(*refused)] {
            QMessageBox::warning(nullptr, QString::fromUtf8(StringTable::Text(AFX_IDS_APP_TITLE)),
                                 QString::fromStdString(text));
        });
    const int status = mainWindow.Run();
    mainWindow.SetLinkWindow(nullptr);
    return status;
}

} // namespace tessaly
