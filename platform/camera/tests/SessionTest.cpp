#include "ScriptedPictures.h"
#include "SessionFile.h"
#include "SessionSources.h"
#include "WebcamSource.h"

#include "Quillon/CameraSystem.h"
#include "TessalySim.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace platform::camera;

// A clock the test moves by hand; read by the recorder's thread.
class ManualClock final : public platform::Clock
{
public:
    std::int64_t Counter() const override { return counter.load(); }
    std::int64_t Frequency() const override { return 1000000; }
    void Sleep(int) const override {}
    std::atomic<std::int64_t> counter{0};
};

std::string TempPath(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("tessaly-" + name + "-" + std::to_string(::getpid())))
        .string();
}

RecordedObject Object(double x, double y, double cx, double cy, float w, unsigned h, float area,
                      std::vector<Quillon::LineSegment> segments)
{
    RecordedObject o;
    o.description = {x, y, cx, cy, w, h, area};
    o.segments = std::move(segments);
    return o;
}

void ExpectSame(const RecordedFrame& a, const RecordedFrame& b)
{
    EXPECT_EQ(a.timeUs, b.timeUs);
    EXPECT_EQ(a.switchState, b.switchState);
    ASSERT_EQ(a.objects.size(), b.objects.size());
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        const auto &p = a.objects[i].description, &q = b.objects[i].description;
        // Bit for bit: a replayed object must be the recorded one.
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
        EXPECT_EQ(p.centerMassX, q.centerMassX);
        EXPECT_EQ(p.centerMassY, q.centerMassY);
        EXPECT_EQ(p.width, q.width);
        EXPECT_EQ(p.height, q.height);
        EXPECT_EQ(p.area, q.area);
        ASSERT_EQ(a.objects[i].segments.size(), b.objects[i].segments.size());
        for (std::size_t s = 0; s < a.objects[i].segments.size(); ++s) {
            EXPECT_EQ(a.objects[i].segments[s].GetLineNumber(), b.objects[i].segments[s].GetLineNumber());
            EXPECT_EQ(a.objects[i].segments[s].GetStartPixel(), b.objects[i].segments[s].GetStartPixel());
            EXPECT_EQ(a.objects[i].segments[s].GetStopPixel(), b.objects[i].segments[s].GetStopPixel());
        }
    }
}

TEST(SessionFileTest, FramesReadBackBitForBit)
{
    std::vector<RecordedFrame> frames(3);
    frames[0] = {0,
                 12,
                 {Object(0.1, 1.0 / 3.0, 100.123456789012, 2e-300, 0.1f, 7, 1e-7f, {{3, 0.1f, 99.9f}}),
                  Object(-5, 479, 639.999, 0, 3, 1, 3, {{479, 637, 639}})}};
    frames[1] = {16667, 4, {}};
    frames[2] = {
        std::int64_t{1} << 40,
        8,
        {Object(10, 20, 10, 20, 2, 2, 4, {{19, 9, 10}, {20, 9, 10}}), Object(1, 1, 1, 1, 1, 1, 1, {})}};
    std::stringstream file;
    SessionWriter writer(file, Quillon::CameraConfigurationData(8, 16, 1, 4294967295u));
    for (const RecordedFrame& f : frames)
        writer.Write(f);
    ASSERT_TRUE(writer.Good());

    SessionReader reader(file);
    ASSERT_TRUE(reader.HeaderOk()) << reader.Error();
    EXPECT_EQ(reader.Identity().GetHardwareRevision(), 8);
    EXPECT_EQ(reader.Identity().GetModelType(), 16);
    EXPECT_EQ(reader.Identity().GetSerialNumber(), 4294967295u);
    RecordedFrame read;
    for (const RecordedFrame& f : frames) {
        ASSERT_TRUE(reader.Next(read)) << reader.Error();
        ExpectSame(read, f);
    }
    EXPECT_FALSE(reader.Next(read));
    EXPECT_EQ(reader.Error(), "");
}

// Reads a stream to its end; the reader's error, and the most objects the frame ever made room for.
struct ReadOutcome
{
    std::string error;
    std::size_t objectCapacity = 0;
};
ReadOutcome ReadToEnd(std::istream& in)
{
    SessionReader reader(in);
    RecordedFrame frame;
    while (reader.Next(frame)) {
    }
    return {reader.Error(), frame.objects.capacity()};
}

TEST(SessionFileTest, BrokenFilesSayWhichLine)
{
    const std::string header = "tessaly-session 1\ncamera 4 16 1 7\n";
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 1: not a recorded session"},
        {"tessaly-recording 1\ncamera 4 16 1 7\n", "line 1: not a recorded session"},
        {"tessaly-session 1\ncamera 4 16 x 7\n", "line 2: broken camera record"},
        {"tessaly-session 1\ncamera 4 16 1 7 9\n", "line 2: broken camera record"},
        {header + "frame 0 12 1\n", "line 3: frame ends early"},
        {header + "frame 0 12 1\nobject 1 2 3 4 5 6 7 1\n", "line 4: object ends early"},
        {header + "frame 0 12 1\nobject 1 2 3 4 5 6 7 1\nsegment 1 2 x\n", "line 5: broken segment record"},
        {header + "frame 0 12 0\nframe 10 12 one\n", "line 4: broken frame record"},
        {header + "frame 0 12 1\nobject 1 2 3 4 5 -6 7 0\n", "line 4: broken object record"},
        {header + "frame 0 12 1\nsegment 1 2 3 4 5 6 7 8\n", "line 4: broken object record"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        EXPECT_EQ(ReadToEnd(in).error, c.error);
    }
}

// A stream buffer that cannot seek, as a pipe's.
class Unseekable final : public std::stringbuf
{
public:
    explicit Unseekable(const std::string& text) : std::stringbuf(text) {}

protected:
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override { return -1; }
    pos_type seekpos(pos_type, std::ios_base::openmode) override { return -1; }
};

// Counts and times a hostile file gives are refused before anything is allocated for them or a clock is
// moved by them, whether or not the stream can tell its size.
TEST(SessionFileTest, HostileCountsAndTimesAreRefused)
{
    const std::string header = "tessaly-session 1\ncamera 4 16 1 7\n";
    std::string tooManyObjects = header + "frame 0 12 257\n";
    for (int i = 0; i < 257; ++i)
        tooManyObjects += "object 1 2 3 4 5 6 7 0\n";
    const struct
    {
        std::string text;
        std::string error;
    } cases[] = {
        {header + "frame 0 12 18446744073709551615\n",
         "line 3: 18446744073709551615 objects are more than a frame holds (256)"},
        {header + "frame 0 12 1000000000\n", "line 3: 1000000000 objects are more than a frame holds (256)"},
        {tooManyObjects, "line 3: 257 objects are more than a frame holds (256)"},
        {header + "frame 0 12 200\nobject 1 2 3 4 5 6 7 0\n", "line 3: frame ends early"},
        {header + "frame 0 12 1\nobject 1 2 3 4 5 6 7 18446744073709551615\n", "line 4: object ends early"},
        {header + "frame -1 12 0\n", "line 3: time -1 is outside the session"},
        {header + "frame 0 12 0\nframe 9223372036854775807 12 0\n",
         "line 4: time 9223372036854775807 is outside the session"},
        {header + "frame 31622400000001 12 0\n", "line 3: time 31622400000001 is outside the session"},
        {header + "frame " + std::string(1 << 20, '1'), "line 3: longer than 1024 characters"},
        {std::string(1 << 20, '\0'), "line 1: longer than 1024 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream seekable(c.text);
        const ReadOutcome read = ReadToEnd(seekable);
        EXPECT_EQ(read.error, c.error);
        EXPECT_LE(read.objectCapacity, 256u);

        // A pipe cannot tell what is left: the count is then refused as the records run out.
        Unseekable pipe(c.text);
        std::istream piped(&pipe);
        const ReadOutcome fromPipe = ReadToEnd(piped);
        EXPECT_NE(fromPipe.error, "");
        EXPECT_LE(fromPipe.objectCapacity, 256u);
    }
    // A year to the microsecond is still a session.
    std::istringstream longest(header + "frame 31622400000000 12 0\n");
    SessionReader reader(longest);
    RecordedFrame frame;
    EXPECT_TRUE(reader.Next(frame)) << reader.Error();
}

// Scenario lines of the harness for the objects of one frame (centre of mass as the position).
std::string FrameLine(const Quillon::Frame& frame)
{
    std::string line = "frame";
    auto number = [&](double v) {
        char text[32];
        line.append(text, std::to_chars(text, text + sizeof text, v).ptr);
    };
    for (const auto& o : frame.Objects()) {
        line += ' ';
        number(o.GetCenterMassX());
        line += ',';
        number(o.GetCenterMassY());
        line += ',';
        number(o.GetArea());
        line += ',';
        number(o.GetWidth());
        line += ',';
        number(o.GetHeight());
    }
    return line;
}

// Takes the next frame of a camera system's queue as a scenario line.
std::string TakeLine(Quillon::CameraSystem& cameras)
{
    auto& queue = cameras.GetFrameBuffer();
    EXPECT_TRUE(queue.WaitForFrame(std::chrono::seconds(10))) << "no frame came";
    Quillon::Frame* frame = queue.TakeFrame();
    if (frame == nullptr)
        return "frame";
    std::string line = FrameLine(*frame);
    queue.GiveBack(frame);
    return line;
}

// The harness's log of a scenario: the cursor path and every other effect.
std::string RunScenario(const std::vector<std::string>& frameLines)
{
    std::ostringstream out;
    tessaly::sim::TessalySim sim(out, tessaly::sim::HarnessOptions{true});
    for (const char* line : {"set xSmoothing 4", "set ySmoothing 4", "start"})
        sim.RunLine(line);
    for (const std::string& line : frameLines)
        sim.RunLine(line);
    return out.str();
}

// A head swaying a dot across the picture, as a webcam sees it.
cv::Mat SwayPicture(int frame)
{
    const cv::Point dot(320 + static_cast<int>(std::lround(120 * std::sin(frame / 6.0))),
                        240 + static_cast<int>(std::lround(60 * std::cos(frame / 9.0))));
    return test::DotPicture({640, 480}, {dot}, 4);
}

// What is not an ordinary file is refused at once: a pipe would hold the start, a folder reads as nothing.
TEST(SessionFileTest, OnlyAnOrdinaryFileIsRead)
{
    const std::string fifo = TempPath("session-fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = std::filesystem::temp_directory_path().string();
    for (const std::string& path : {fifo, folder}) {
        Quillon::CameraConfigurationData identity;
        std::vector<RecordedFrame> frames;
        std::string error;
        EXPECT_FALSE(ReadSessionFile(path, identity, frames, error));
        EXPECT_EQ(error, path + " is not an ordinary file");
    }
    std::filesystem::remove(fifo);
}

TEST(SessionReplayTest, ReplayGivesTheLiveSourcesCursorPath)
{
    constexpr int frameCount = 40;
    const std::string path = TempPath("replay.session");
    ManualClock clock;

    // Live: the webcam source, recorded on its way to the library.
    std::vector<std::string> live;
    {
        auto owned = std::make_unique<test::ScriptedPictures>();
        test::ScriptedPictures* pictures = owned.get();
        auto recorder = std::make_unique<SessionRecorder>(std::make_unique<WebcamSource>(std::move(owned)),
                                                          path, clock, 256, 1024);
        Quillon::CameraSystem cameras(1024, std::move(recorder));
        pictures->Push(SwayPicture(0));
        ASSERT_TRUE(cameras.Start(true, true));
        live.push_back(TakeLine(cameras));
        for (int i = 1; i < frameCount; ++i) {
            clock.counter += 8333;
            pictures->Push(SwayPicture(i));
            live.push_back(TakeLine(cameras));
        }
        cameras.Stop();
    }

    // Replayed: the session file as the camera.
    std::vector<std::string> replayed;
    {
        auto replay = std::make_unique<ReplaySource>(path, ReplayPace::AsFastAsTaken);
        ReplaySource* source = replay.get();
        Quillon::CameraSystem cameras(1024, std::move(replay));
        ASSERT_TRUE(cameras.ProbeForDevices()) << source->Error();
        EXPECT_EQ(cameras.GetConfigurationData().GetModelType(), WebcamModelType);
        ASSERT_TRUE(cameras.Start(true, true));
        for (int i = 0; i < frameCount; ++i)
            replayed.push_back(TakeLine(cameras));
        cameras.Stop();
    }
    EXPECT_EQ(replayed, live);

    const std::string liveLog = RunScenario(live);
    EXPECT_EQ(RunScenario(replayed), liveLog);
    EXPECT_GT(std::count(liveLog.begin(), liveLog.end(), '\n'), frameCount) << liveLog;
    EXPECT_NE(liveLog.find(" pos "), std::string::npos) << "the cursor moved: " << liveLog;

    Quillon::CameraConfigurationData identity;
    std::vector<RecordedFrame> frames;
    std::string error;
    ASSERT_TRUE(ReadSessionFile(path, identity, frames, error)) << error;
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(frameCount));
    EXPECT_EQ(frames[0].timeUs, 0);
    EXPECT_EQ(frames[3].timeUs, 3 * 8333) << "times count from the first frame";
    std::filesystem::remove(path);
}

TEST(SessionReplayTest, RecordedPaceWaitsForEachFrameAndClosesAtOnce)
{
    const std::string path = TempPath("pace.session");
    {
        std::ofstream out(path);
        SessionWriter writer(out, Quillon::CameraConfigurationData(4, 16, 1, 7));
        writer.Write({0, 4, {Object(1, 1, 1, 1, 1, 1, 1, {{1, 1, 1}})}});
        // An hour later: Close must not wait for it.
        writer.Write({3600LL * 1000000, 8, {Object(2, 2, 2, 2, 1, 1, 1, {{2, 2, 2}})}});
    }
    auto replay = std::make_unique<ReplaySource>(path, ReplayPace::Recorded);
    ReplaySource* source = replay.get();
    Quillon::CameraSystem cameras(1024, std::move(replay));
    ASSERT_TRUE(cameras.ProbeForDevices());
    ASSERT_TRUE(cameras.Start(true, true));
    EXPECT_EQ(TakeLine(cameras), "frame 1,1,1,1,1");
    EXPECT_EQ(cameras.GetCamera().GetSwitchState(), 4) << "the switches follow the recording";
    cameras.Stop();
    EXPECT_FALSE(source->Finished());
    std::filesystem::remove(path);

    ReplaySource missing(TempPath("missing.session"), ReplayPace::Recorded);
    EXPECT_FALSE(missing.Probe());
    EXPECT_FALSE(missing.IsPresent());
}

// The recordings of the demo camera that ship with the tests read whole and move the harness's cursor.
TEST(SessionReplayTest, ShippedRecordingsReplayIntoACursorPath)
{
    int recordings = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TESSALY_RECORDINGS_DIR)) {
        if (entry.path().extension() != ".session")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++recordings;
        auto replay = std::make_unique<ReplaySource>(entry.path().string(), ReplayPace::AsFastAsTaken);
        ReplaySource* source = replay.get();
        Quillon::CameraSystem cameras(1024, std::move(replay));
        cameras.SetWantEmptyFrames(true);
        ASSERT_TRUE(cameras.ProbeForDevices()) << source->Error();
        ASSERT_TRUE(cameras.Start(true, true));
        Quillon::CameraConfigurationData identity;
        std::vector<RecordedFrame> frames;
        std::string error;
        ASSERT_TRUE(ReadSessionFile(entry.path().string(), identity, frames, error)) << error;
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < frames.size(); ++i)
            lines.push_back(TakeLine(cameras));
        cameras.Stop();
        EXPECT_GE(lines.size(), 100u);
        const std::string log = RunScenario(lines);
        EXPECT_NE(log.find(" target 1 "), std::string::npos) << log;
        EXPECT_NE(log.find(" pos "), std::string::npos);
    }
    EXPECT_GE(recordings, 2);
}

} // namespace
