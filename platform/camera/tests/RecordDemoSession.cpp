// Records the demo camera into a session file, for the recordings that ship with the tests:
//   record-demo-session OUTPUT FRAMES [SEED]
#include "DemoCamera.h"
#include "SessionSources.h"
#include "SteadyClock.h"

#include "Quillon/CameraSystem.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: record-demo-session OUTPUT FRAMES [SEED]\n", stderr);
        return 2;
    }
    const int frames = std::atoi(argv[2]);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;
    platform::linux_desktop::SteadyClock clock;
    auto recorder = std::make_unique<platform::camera::SessionRecorder>(
        std::make_unique<platform::demo::DemoCamera>(clock, seed), argv[1], clock, 256, 1024);
    Quillon::CameraSystem cameras(1024, std::move(recorder));
    cameras.SetWantEmptyFrames(true);
    if (!cameras.ProbeForDevices() || !cameras.Start(true, true)) {
        std::fprintf(stderr, "record-demo-session: cannot record to %s\n", argv[1]);
        return 1;
    }
    auto& queue = cameras.GetFrameBuffer();
    for (int taken = 0; taken < frames;) {
        if (!queue.WaitForFrame(std::chrono::seconds(5)))
            return 1;
        if (Quillon::Frame* frame = queue.TakeFrame()) {
            queue.GiveBack(frame);
            ++taken;
        }
    }
    cameras.Stop();
    return 0;
}
