#include "SessionFile.h"

#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <string_view>
#include <system_error>

namespace platform::camera {

namespace {

constexpr std::string_view Magic = "tessaly-session 1";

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
    ++lineNumber;
    if (!std::getline(in, line) || std::string_view(line).substr(0, Magic.size()) != Magic) {
        Fail("not a recorded session");
        return;
    }
    ++lineNumber;
    int revision = 0, modelType = 0, modelVersion = 0;
    std::uint32_t serial = 0;
    if (!std::getline(in, line)) {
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

bool SessionReader::Fail(const std::string& what)
{
    error = "line " + std::to_string(lineNumber) + ": " + what;
    return false;
}

bool SessionReader::Next(RecordedFrame& frame)
{
    if (!error.empty())
        return false;
    ++lineNumber;
    if (!std::getline(in, line))
        return false;
    std::size_t objectCount = 0;
    {
        Words words(line);
        if (!words.Keyword("frame") || !words.Number(frame.timeUs) || !words.Number(frame.switchState) ||
            !words.Number(objectCount) || !words.AtEnd())
            return Fail("broken frame record");
    }
    // Reuse the storage of the earlier frames' objects.
    if (frame.objects.size() < objectCount)
        frame.objects.resize(objectCount);
    for (std::size_t o = 0; o < objectCount; ++o) {
        RecordedObject& object = frame.objects[o];
        Quillon::ObjectDescription& d = object.description;
        std::size_t segmentCount = 0;
        ++lineNumber;
        if (!std::getline(in, line))
            return Fail("frame ends early");
        Words words(line);
        if (!words.Keyword("object") || !words.Number(d.x) || !words.Number(d.y) ||
            !words.Number(d.centerMassX) || !words.Number(d.centerMassY) || !words.Number(d.width) ||
            !words.Number(d.height) || !words.Number(d.area) || !words.Number(segmentCount) || !words.AtEnd())
            return Fail("broken object record");
        object.segments.clear();
        for (std::size_t s = 0; s < segmentCount; ++s) {
            int lineNo = 0;
            float start = 0, stop = 0;
            ++lineNumber;
            if (!std::getline(in, line))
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
