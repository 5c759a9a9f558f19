#include "SessionFile.h"

#include "Quillon/Settings.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <string_view>
#include <system_error>

namespace platform::camera {

namespace {

constexpr std::string_view Magic = "tessaly-session 1";
// The shortest records a count can promise, to refuse a count that the rest of the file cannot hold.
constexpr std::uint64_t ShortestObjectRecord = std::string_view("object 0 0 0 0 0 0 0 0\n").size();
constexpr std::uint64_t ShortestSegmentRecord = std::string_view("segment 0 0 0\n").size();
// A session of a year is far longer than anyone records; later times would overflow the replay's clock.
constexpr std::int64_t LatestTimeUs = std::int64_t{366} * 24 * 3600 * 1000000;
// No record comes near this; a longer line (a file of another kind, or no newline at all) is refused before
// it is held whole.
constexpr std::size_t LongestLine = 1024;

template <typename T> void Append(std::string& line, T value)
{
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    line += ' ';
    line.append(text, ec == std::errc() ? end : text);
}

// Reads the words of one record in turn.
class Words
{
public:
    explicit Words(std::string_view text) : text(text) {}

    bool Keyword(std::string_view word)
    {
        std::string_view next = Next();
        return next == word;
    }
    template <typename T> bool Number(T& value)
    {
        const std::string_view word = Next();
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        return ec == std::errc() && end == word.data() + word.size() && !word.empty();
    }
    bool AtEnd()
    {
        Skip();
        return text.empty();
    }

private:
    void Skip()
    {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
            text.remove_prefix(1);
    }
    std::string_view Next()
    {
        Skip();
        std::size_t n = 0;
        while (n < text.size() && text[n] != ' ' && text[n] != '\t' && text[n] != '\r')
            ++n;
        const std::string_view word = text.substr(0, n);
        text.remove_prefix(n);
        return word;
    }

    std::string_view text;
};

} // namespace

SessionWriter::SessionWriter(std::ostream& out, const Quillon::CameraConfigurationData& identity) : out(out)
{
    line.assign(Magic);
    line += "\ncamera";
    Append(line, identity.GetHardwareRevision());
    Append(line, identity.GetModelType());
    Append(line, identity.GetModelVersion());
    Append(line, identity.GetSerialNumber());
    line += '\n';
    out << line;
}

void SessionWriter::Write(std::int64_t timeUs, int switchState, const Quillon::Frame& frame)
{
    line.assign("frame");
    Append(line, timeUs);
    Append(line, switchState);
    Append(line, frame.GetNumObjects());
    line += '\n';
    for (const Quillon::CameraObject& object : frame.Objects()) {
        std::size_t count = 0;
        for (const Quillon::LineSegment* s = object.GetSegmentHead(); s != nullptr; s = s->GetNext())
            ++count;
        line += "object";
        Append(line, object.GetX());
        Append(line, object.GetY());
        Append(line, object.GetCenterMassX());
        Append(line, object.GetCenterMassY());
        Append(line, object.GetWidth());
        Append(line, object.GetHeight());
        Append(line, object.GetArea());
        Append(line, count);
        line += '\n';
        for (const Quillon::LineSegment* s = object.GetSegmentHead(); s != nullptr; s = s->GetNext()) {
            line += "segment";
            Append(line, s->GetLineNumber());
            Append(line, s->GetStartPixel());
            Append(line, s->GetStopPixel());
            line += '\n';
        }
    }
    out << line;
}

void SessionWriter::Write(const RecordedFrame& recorded)
{
    // A frame sized for exactly this record, so every object fits.
    std::size_t segmentCount = 0;
    for (const RecordedObject& object : recorded.objects)
        segmentCount += object.segments.size();
    Quillon::Frame frame(recorded.objects.size(), segmentCount);
    for (const RecordedObject& object : recorded.objects)
        frame.AddObject(object.description, object.segments);
    Write(recorded.timeUs, recorded.switchState, frame);
}

bool SessionWriter::Good() const
{
    return out.good();
}

SessionReader::SessionReader(std::istream& in) : in(in)
{
    // The stream's size, where it can tell it; a pipe cannot and is only read as it comes.
    if (const std::istream::pos_type start = in.tellg(); start != std::istream::pos_type(-1)) {
        in.seekg(0, std::ios::end);
        const std::istream::pos_type end = in.tellg();
        if (in && end != std::istream::pos_type(-1) && end >= start)
            bytesLeft = static_cast<std::uint64_t>(end - start);
        in.clear();
        in.seekg(start);
    }
    if (!ReadLine() || std::string_view(line).substr(0, Magic.size()) != Magic) {
        Fail("not a recorded session");
        return;
    }
    int revision = 0, modelType = 0, modelVersion = 0;
    std::uint32_t serial = 0;
    if (!ReadLine()) {
        Fail("no camera record");
        return;
    }
    Words words(line);
    if (!words.Keyword("camera") || !words.Number(revision) || !words.Number(modelType) ||
        !words.Number(modelVersion) || !words.Number(serial) || !words.AtEnd()) {
        Fail("broken camera record");
        return;
    }
    identity = Quillon::CameraConfigurationData(revision, modelType, modelVersion, serial);
}

bool SessionReader::ReadLine()
{
    ++lineNumber;
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            if (line.empty())
                return false;
            break;
        }
        if (c == '\n')
            break;
        if (line.size() == LongestLine)
            return Fail("longer than " + std::to_string(LongestLine) + " characters");
        line.push_back(static_cast<char>(c));
    }
    const std::uint64_t used = line.size() + 1;
    bytesLeft = bytesLeft > used ? bytesLeft - used : 0;
    return true;
}

bool SessionReader::Fail(const std::string& what)
{
    // The first reason stands: a line refused as too long is not also called a broken record.
    if (error.empty())
        error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
}

bool SessionReader::Next(RecordedFrame& frame)
{
    if (!error.empty())
        return false;
    if (!ReadLine())
        return false;
    std::size_t objectCount = 0;
    {
        Words words(line);
        if (!words.Keyword("frame") || !words.Number(frame.timeUs) || !words.Number(frame.switchState) ||
            !words.Number(objectCount) || !words.AtEnd())
            return Fail("broken frame record");
    }
    if (frame.timeUs < 0 || frame.timeUs > LatestTimeUs)
        return Fail("time " + std::to_string(frame.timeUs) + " is outside the session");
    if (objectCount > static_cast<std::size_t>(Quillon::Settings::GetMaxNumberOfObjects()))
        return Fail(std::to_string(objectCount) + " objects are more than a frame holds (" +
                    std::to_string(Quillon::Settings::GetMaxNumberOfObjects()) + ")");
    // A count the rest of the file cannot hold is refused before anything is made for it.
    if (objectCount > bytesLeft / ShortestObjectRecord)
        return Fail("frame ends early");
    // Reuse the storage of the earlier frames' objects.
    if (frame.objects.size() < objectCount)
        frame.objects.resize(objectCount);
    for (std::size_t o = 0; o < objectCount; ++o) {
        RecordedObject& object = frame.objects[o];
        Quillon::ObjectDescription& d = object.description;
        std::size_t segmentCount = 0;
        if (!ReadLine())
            return Fail("frame ends early");
        Words words(line);
        if (!words.Keyword("object") || !words.Number(d.x) || !words.Number(d.y) ||
            !words.Number(d.centerMassX) || !words.Number(d.centerMassY) || !words.Number(d.width) ||
            !words.Number(d.height) || !words.Number(d.area) || !words.Number(segmentCount) || !words.AtEnd())
            return Fail("broken object record");
        if (segmentCount > bytesLeft / ShortestSegmentRecord)
            return Fail("object ends early");
        object.segments.clear();
        for (std::size_t s = 0; s < segmentCount; ++s) {
            int lineNo = 0;
            float start = 0, stop = 0;
            if (!ReadLine())
                return Fail("object ends early");
            Words segment(line);
            if (!segment.Keyword("segment") || !segment.Number(lineNo) || !segment.Number(start) ||
                !segment.Number(stop) || !segment.AtEnd())
                return Fail("broken segment record");
            object.segments.emplace_back(lineNo, start, stop);
        }
    }
    frame.objects.resize(objectCount);
    return true;
}

bool ReadSessionFile(const std::string& path, Quillon::CameraConfigurationData& identity,
                     std::vector<RecordedFrame>& frames, std::string& error)
{
    // Only an ordinary file: a pipe would hold the start until someone writes into it.
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed)) {
        error = path + " is not an ordinary file";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    SessionReader reader(in);
    frames.clear();
    RecordedFrame frame;
    while (reader.Next(frame))
        frames.push_back(frame);
    error = reader.Error();
    identity = reader.Identity();
    return error.empty();
}

} // namespace platform::camera
