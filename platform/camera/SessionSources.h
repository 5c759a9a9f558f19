#pragma once

#include "SessionFile.h"

#include "Quillon/CameraDriver.h"
#include "platform/Clock.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::camera {

// Records what any camera source delivers: the source fills a queue of the recorder's own, and a thread of
// the recorder writes each frame to the session file (time from the clock, the switch state last read) and
// passes it on to the library's queue. The library's calls come serialized, as to any source.
class SessionRecorder final : public Quillon::CameraDriver
{
public:
    SessionRecorder(std::unique_ptr<Quillon::CameraDriver> source, std::string path,
                    const platform::Clock& clock, std::size_t maxObjects, std::size_t maxSegments);
    ~SessionRecorder() override;

    bool Probe() override { return source->Probe(); }
    // Also false when the session file cannot be written.
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override { return source->IsOpen(); }
    bool IsPresent() const override { return source->IsPresent(); }
    Quillon::CameraConfigurationData Identity() const override { return source->Identity(); }
    int SwitchState() const override;

    void SetLight(Quillon::Light light, bool on) override { source->SetLight(light, on); }
    void SetVideoType(int videoType) override { source->SetVideoType(videoType); }
    void SetThreshold(int threshold) override { source->SetThreshold(threshold); }
    void SetWantEmptyFrames(bool want) override { source->SetWantEmptyFrames(want); }
    void OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue) override
    {
        source->OnScorerValues(scoreName, minValue, maxValue, bestValue);
    }

private:
    void Pump(std::stop_token stop);
    void PassOn(const Quillon::Frame& frame);

    std::unique_ptr<Quillon::CameraDriver> source;
    std::string path;
    const platform::Clock& clock;
    Quillon::DoubleBuffer inner;
    Quillon::DoubleBuffer* frames = nullptr;
    std::ofstream file;
    std::unique_ptr<SessionWriter> writer;
    mutable std::atomic<int> lastSwitchState{12};
    std::int64_t firstCounter = -1;
    std::vector<Quillon::LineSegment> segments;
    std::jthread pump;
};

// How a session is replayed: at the recorded rate, or as fast as the consumer takes the frames (each frame
// waits until the queue is empty, so none is dropped).
enum class ReplayPace
{
    Recorded,
    AsFastAsTaken
};

// Plays a recorded session back as a camera source, on a thread of its own; the switch state follows the
// recording. Ends (stops queueing) at the end of the session. The library's calls come serialized.
class ReplaySource final : public Quillon::CameraDriver
{
public:
    ReplaySource(std::string path, ReplayPace pace);
    ~ReplaySource() override;

    // True when the session file reads without error.
    bool Probe() override;
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override { return open; }
    bool IsPresent() const override { return present; }
    Quillon::CameraConfigurationData Identity() const override { return identity; }
    int SwitchState() const override { return switchState; }

    void SetLight(Quillon::Light, bool) override {}
    void SetVideoType(int) override {}
    void SetThreshold(int) override {}
    // Empty frames are passed on only when asked for, as a camera does.
    void SetWantEmptyFrames(bool want) override { wantEmptyFrames = want; }
    void OnScorerValues(int, double, double, double) override {}

    // True once every recorded frame has been queued.
    bool Finished() const { return finished; }
    const std::string& Error() const { return error; }

private:
    void Play(std::stop_token stop);
    // Waits until the time or the stop; false on the stop.
    bool WaitUntil(std::stop_token& stop, std::chrono::steady_clock::time_point until);

    std::string path;
    ReplayPace pace;
    Quillon::CameraConfigurationData identity;
    std::vector<RecordedFrame> recording;
    std::string error;
    bool present = false;
    bool open = false;
    Quillon::DoubleBuffer* frames = nullptr;
    std::atomic<int> switchState{12};
    std::atomic<bool> wantEmptyFrames{false};
    std::atomic<bool> finished{false};
    std::mutex waitMutex;
    std::condition_variable_any wake;
    std::jthread player;
};

} // namespace platform::camera
