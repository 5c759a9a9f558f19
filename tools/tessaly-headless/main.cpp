// tessaly-headless: Tessaly's main window core on the real desktop (X11), without a window.
//   tessaly-headless [--demo | --source NAME] [--absolute] [--smoothing V] [--seconds N] [--trace-cursor]
//                    [--trace] [--live]
// --demo chooses the demo camera (as TESSALY_CAMERA_SOURCE=demo does), --source any camera source (as
// TESSALY_CAMERA_SOURCE=NAME does); --absolute starts in absolute positioning, as its button on the main
// window does; --smoothing sets the Movement page's "Motion" value (10 responsive to 120 smoother); --seconds
// ends the run after N seconds; --trace-cursor prints "cursor X Y" every 100 ms;
// --trace prints "T EVENT ..." lines: every frame's target and every cursor call, T in milliseconds;
// --live prints the live figures of the pointing test at the end: "live rest-jitter PX latency P50 P99
// fps F" (milliseconds from the camera's picture to the cursor call; "none" for a figure not known).
// Ctrl+C or SIGTERM ends it.
#include "CameraSourceCatalog.h"
#include "CameraSourceChoice.h"
#include "FileLocks.h"
#include "HeadlessLoop.h"
#include "MainWindowCore.h"
#include "OwnKeyLedger.h"
#include "Priority.h"
#include "RuntimeFolder.h"
#include "SocketMessageLink.h"
#include "SteadyClock.h"
#include "StringTable.h"
#include "TraceLog.h"
#include "WorkerThreads.h"
#include "X11Desktop.h"
#include "XInputKeyboardHook.h"
#include "platform/NullServices.h"
#include "platform/OwnInputTag.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>

namespace {

using namespace platform::linux_desktop;

constexpr const char* InstanceGuardName = "AD7B7D4B-D9FE-417F-BE04-B2AF057275E3";
constexpr const char* VeltraneName = "{4BC482E9-655D-4070-8EFE-1ECE585874AB}";
constexpr std::uint32_t WmSysCommand = 0x0112;
constexpr std::uintptr_t ScRestore = 0xF120;
// Posted by the signal thread: the user asked to quit (the close box of the window to come).
constexpr std::uint32_t QuitRequest = 0x0010;

struct Options
{
    bool demo = false;
    std::string source;
    bool absolute = false;
    int smoothing = -1;
    int seconds = -1;
    bool traceCursor = false;
    bool trace = false;
    bool live = false;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--demo")
            options.demo = true;
        else if (word == "--source" && i + 1 < argc)
            options.source = argv[++i];
        else if (word == "--absolute")
            options.absolute = true;
        else if (word == "--smoothing" && i + 1 < argc)
            options.smoothing = std::atoi(argv[++i]);
        else if (word == "--trace-cursor")
            options.traceCursor = true;
        else if (word == "--trace")
            options.trace = true;
        else if (word == "--live")
            options.live = true;
        else if (word == "--seconds" && i + 1 < argc)
            options.seconds = std::atoi(argv[++i]);
        else
            return false;
    }
    return true;
}

// Waits for the quit signals on a thread of its own, so that they become a message of the window thread.
class SignalWatch
{
public:
    explicit SignalWatch(platform::MessageTarget& window)
    {
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        sigaddset(&signals, SIGUSR1);
        // Blocked before any other thread exists, so that every thread inherits the mask.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        thread = std::thread([this, &window] {
            int received = 0;
            while (sigwait(&signals, &received) == 0 && received != SIGUSR1)
                window.PostMessage(QuitRequest, 0, 0);
        });
    }
    ~SignalWatch()
    {
        pthread_kill(thread.native_handle(), SIGUSR1);
        thread.join();
    }

private:
    sigset_t signals;
    std::thread thread;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: tessaly-headless [--demo | --source NAME] [--absolute] [--smoothing V] "
                     "[--seconds N] [--trace-cursor] [--trace] [--live]\n";
        return 2;
    }
    if (options.demo)
        setenv(platform::demo::CameraSourceVariable, "demo", 1);
    else if (!options.source.empty())
        setenv(platform::demo::CameraSourceVariable, options.source.c_str(), 1);

    SteadyClock clock;
    tessaly::headless::HeadlessLoop loop(clock);

    FileLocks locks;
    if (locks.Create(VeltraneName)->AlreadyExisted()) {
        loop.ShowMessageBox(2010,
                            "Tessaly and Veltrane cannot be used at the same time.  Close Veltrane before "
                            "running Tessaly.",
                            tessaly::MessageButtons::Ok, tessaly::MessageIcon::Exclamation);
        return 0;
    }
    SocketMessageLink link;
    const auto instanceGuard = locks.Create(InstanceGuardName);
    if (instanceGuard->AlreadyExisted()) {
        // Another Tessaly runs: bring its shown window forward, if it has one, and end.
        if (platform::MessageTarget* first =
                link.FindByUserData(platform::OwnInputTag, platform::linux_desktop::SecondStartPatience))
            first->PostMessage(WmSysCommand, ScRestore, 0);
        return 0;
    }

    // Without its private folder neither the guard nor the link works: said once, and Tessaly runs on.
    if (const auto refused = LinkFolderRefusal())
        loop.ShowMessageBox(tessaly::IDS_RUNTIME_FOLDER_REFUSED,
                            tessaly::StringTable::RuntimeFolderRefused(*refused), tessaly::MessageButtons::Ok,
                            tessaly::MessageIcon::Exclamation);

    // Before any thread starts, so that the workers inherit it; failing, Tessaly runs at normal priority.
    RaiseProcessPriority();
    SignalWatch signalWatch(loop);

    OwnKeyLedger ledger(clock);
    X11Desktop desktop(std::string{}, &ledger);
    if (!desktop.IsOpen()) {
        std::cerr << "tessaly-headless: no X display with the XTEST extension (is DISPLAY set?)\n";
        return 1;
    }
    XInputKeyboardHook keyboardHook(clock, &ledger);
    std::unique_ptr<tessaly::headless::TraceLog> trace;
    std::unique_ptr<tessaly::headless::TracedDesktop> traced;
    if (options.trace) {
        trace = std::make_unique<tessaly::headless::TraceLog>(clock, std::cout);
        traced = std::make_unique<tessaly::headless::TracedDesktop>(desktop, *trace);
    }
    platform::DesktopInput& input = traced ? static_cast<platform::DesktopInput&>(*traced) : desktop;
    platform::PlainCursors cursors;
    platform::NoAccessibility accessibility;

    const std::string source = platform::demo::CameraSourceName(nullptr);
    if (platform::demo::IsDemoSource(source))
        std::cout
            << "Tessaly runs on the demo camera: a simulated head moves a dot, and the cursor follows it."
            << std::endl;

    // The sources the windowed program offers; a value of none of them is the real camera's default.
    platform::camera::CameraSourceCatalog cameraSources;
    // Not installed: the video module of its own build tree.
    platform::camera::AddStandardSources(cameraSources, clock, TESSALY_VIDEO_MODULE);
    std::unique_ptr<Quillon::CameraDriver> camera = cameraSources.Make(source);
    if (!camera)
        camera = platform::demo::MakeCameraSource(source, clock);

    tessaly::WorkerThreads workers([&loop] { loop.DispatchPending(); }, [] { RaiseCurrentThreadPriority(); });
    workers.SetFrameTrace(trace.get());
    tessaly::MainWindowCore core(
        tessaly::MainWindowServices{clock, input, loop, loop, workers, loop, cursors, accessibility,
                                    keyboardHook.IsWatching() ? &keyboardHook : nullptr},
        std::move(camera));
    loop.SetHandlers(
        [&core](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
            if (message == QuitRequest)
                core.OnCancel();
            else if (message != WmSysCommand)
                core.OnMessage(message, wParam, lParam);
        },
        [&core](int id) { core.OnTimer(id); });

    // The main window counts as shown: a second Tessaly or Ostrevo finds it.
    const auto published = link.Publish("#32770", "Tessaly", platform::OwnInputTag, loop);

    core.OnInitDialog();
    if (options.absolute)
        core.SetMotionMode(false);
    if (options.smoothing >= 0)
        core.Cursor().SetSmoothing(options.smoothing);
    loop.Run(options.seconds < 0 ? -1 : options.seconds * 1000, options.traceCursor ? 100 : 0, [&desktop] {
        const platform::Point at = desktop.GetCursorPos();
        std::cout << "cursor " << at.x << ' ' << at.y << std::endl;
    });
    core.OnDestroy();
    if (options.live) {
        const tessaly::pointing::LiveSnapshot live = core.Live().Snapshot();
        const auto figure = [](const std::optional<double>& value) {
            return value ? std::to_string(*value) : std::string("none");
        };
        std::cout << "live rest-jitter " << figure(live.restJitter) << " latency " << figure(live.latencyP50)
                  << ' ' << figure(live.latencyP99) << " fps " << figure(live.framesPerSecond) << std::endl;
    }
    return 0;
}
