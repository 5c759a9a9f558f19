// A probe, not a test: the recognizer and the real engine listening to the default microphone in a quiet
// room for 20 s, as the program runs them; prints the share of one core the process took meanwhile. Needs a
// sound server (a PulseAudio null sink will do).
#include "CVVSpeechReco.h"
#include "SpeechTestSupport.h"

#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimTimers.h"
#include "platform/WindowMessages.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main()
{
    using namespace tessaly;
    namespace fs = std::filesystem;
    const fs::path folder = speech::speechtest::MakeWorkFolder(PROBE_WORK_DIR, "idle", GRAMMAR_FILE);
    const fs::path engineFolder = folder / "engine";
    fs::create_directories(engineFolder);
    for (const char* library : {"smapi.so", "vtbnfc31.so"})
        fs::create_symlink(fs::path(SPHINX_ENGINE_DIR) / library, engineFolder / library);
    std::ofstream(engineFolder / "engine.ini") << "source=microphone\n";

    speech::speechtest::MapSettings settings;
    settings.SetString(speech::CVVSpeechReco::EngineSection, speech::CVVSpeechReco::EngineFolderName,
                       engineFolder.string());
    platform::sim::SimScheduler scheduler;
    platform::sim::SimTimers timers(scheduler);
    platform::sim::SimMessageQueue window;
    speech::CVVSpeechReco reco(settings, timers, {folder, nullptr, {}, {}});
    if (reco.Start(window, platform::UM_COMMAND) != 0) {
        std::fprintf(stderr, "the engine in %s did not start\n", engineFolder.string().c_str());
        return 1;
    }
    // The model loads in the first moments; idle is what comes after.
    const auto listen = [&](std::chrono::seconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < end;) {
            reco.DispatchPending();
            window.DispatchAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    };
    listen(std::chrono::seconds(2));
    const double before = CpuSeconds();
    const auto time = std::chrono::seconds(20);
    listen(time);
    const double used = CpuSeconds() - before;
    reco.Stop();
    std::printf("listening idle: %.3f %% of a core\n", 100.0 * used / static_cast<double>(time.count()));
    return 0;
}
