#include "SessionSources.h"

#include <chrono>

namespace platform::camera {

SessionRecorder::SessionRecorder(std::unique_ptr<Quillon::CameraDriver> source, std::string path,
                                 const platform::Clock& clock, std::size_t maxObjects,
                                 std::size_t maxSegments)
    : source(std::move(source)), path(std::move(path)), clock(clock), inner(4, maxObjects, maxSegments)
{
    segments.reserve(maxSegments);
}

SessionRecorder::~SessionRecorder()
{
    Close();
}

int SessionRecorder::SwitchState() const
{
    const int state = source->SwitchState();
    lastSwitchState = state;
    return state;
}

bool SessionRecorder::Open(Quillon::DoubleBuffer& queue)
{
    if (source->IsOpen())
        return true;
    file.open(path, std::ios::out | std::ios::trunc);
    if (!file)
        return false;
    writer = std::make_unique<SessionWriter>(file, source->Identity());
    firstCounter = -1;
    frames = &queue;
    if (!source->Open(inner)) {
        writer.reset();
        file.close();
        frames = nullptr;
        return false;
    }
    pump = std::jthread([this](std::stop_token stop) { Pump(stop); });
    return true;
}

void SessionRecorder::Close()
{
    if (!pump.joinable())
        return;
    source->Close();
    pump.request_stop();
    inner.Wake();
    pump.join();
    writer.reset();
    file.close();
    frames = nullptr;
}

void SessionRecorder::Pump(std::stop_token stop)
{
    for (;;) {
        Quillon::Frame* frame = inner.TakeFrame();
        if (frame == nullptr) {
            // Frames the source queued before it closed are still written and passed on.
            if (stop.stop_requested())
                return;
            inner.WaitForFrame(std::chrono::milliseconds(100));
            continue;
        }
        const std::int64_t now = clock.Counter();
        if (firstCounter < 0)
            firstCounter = now;
        const std::int64_t timeUs = (now - firstCounter) * 1000000 / clock.Frequency();
        writer->Write(timeUs, lastSwitchState, *frame);
        PassOn(*frame);
        inner.GiveBack(frame);
    }
}

void SessionRecorder::PassOn(const Quillon::Frame& frame)
{
    Quillon::Frame* copy = frames->AcquireForFill();
    if (copy == nullptr)
        return;
    for (const Quillon::CameraObject& object : frame.Objects()) {
        segments.clear();
        for (const Quillon::LineSegment* s = object.GetSegmentHead(); s != nullptr; s = s->GetNext())
            segments.emplace_back(s->GetLineNumber(), s->GetStartPixel(), s->GetStopPixel());
        Quillon::ObjectDescription d;
        d.x = object.GetX();
        d.y = object.GetY();
        d.centerMassX = object.GetCenterMassX();
        d.centerMassY = object.GetCenterMassY();
        d.width = object.GetWidth();
        d.height = object.GetHeight();
        d.area = object.GetArea();
        copy->AddObject(d, segments);
    }
    frames->Queue(copy);
}

ReplaySource::ReplaySource(std::string path, ReplayPace pace) : path(std::move(path)), pace(pace) {}

ReplaySource::~ReplaySource()
{
    Close();
}

bool ReplaySource::Probe()
{
    if (!open)
        present = ReadSessionFile(path, identity, recording, error);
    return present;
}

bool ReplaySource::Open(Quillon::DoubleBuffer& queue)
{
    if (open)
        return true;
    if (!present && !Probe())
        return false;
    frames = &queue;
    open = true;
    finished = false;
    player = std::jthread([this](std::stop_token stop) { Play(stop); });
    return true;
}

void ReplaySource::Close()
{
    if (!open)
        return;
    player.request_stop();
    player.join();
    frames = nullptr;
    open = false;
}

bool ReplaySource::WaitUntil(std::stop_token& stop, std::chrono::steady_clock::time_point until)
{
    std::unique_lock lock(waitMutex);
    return !wake.wait_until(lock, stop, until, [] { return false; }) && !stop.stop_requested();
}

void ReplaySource::Play(std::stop_token stop)
{
    const auto start = std::chrono::steady_clock::now();
    for (const RecordedFrame& recorded : recording) {
        if (pace == ReplayPace::Recorded) {
            if (!WaitUntil(stop, start + std::chrono::microseconds(recorded.timeUs)))
                return;
        } else {
            while (frames->HasQueuedFrame())
                if (!WaitUntil(stop, std::chrono::steady_clock::now() + std::chrono::microseconds(200)))
                    return;
        }
        switchState = recorded.switchState;
        if (recorded.objects.empty() && !wantEmptyFrames)
            continue;
        Quillon::Frame* frame = frames->AcquireForFill();
        if (frame == nullptr)
            continue;
        for (const RecordedObject& object : recorded.objects)
            frame->AddObject(object.description, object.segments);
        frames->Queue(frame);
    }
    finished = true;
}

} // namespace platform::camera
