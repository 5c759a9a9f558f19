#pragma once

#include "Quillon/CameraConfigurationData.h"
#include "Quillon/Frame.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform::camera {

// A recorded camera session is a text file: a header with the camera's identity, then one record per frame
// with its time, the switch state and its objects with their line segments. Numbers are written in their
// shortest exact form, so a replayed frame is bit for bit the recorded one.
//
//   tessaly-session 1
//   camera REVISION MODELTYPE MODELVERSION SERIAL
//   frame MICROSECONDS SWITCHSTATE OBJECTCOUNT
//   object X Y CENTERMASSX CENTERMASSY WIDTH HEIGHT AREA SEGMENTCOUNT
//   segment LINE START STOP

// One object of a recorded frame.
struct RecordedObject
{
    Quillon::ObjectDescription description;
    std::vector<Quillon::LineSegment> segments;
};

// One recorded frame; its time counts from the session's first frame.
struct RecordedFrame
{
    std::int64_t timeUs = 0;
    int switchState = 12;
    std::vector<RecordedObject> objects;
};

// Writes a session to a stream. One thread at a time.
class SessionWriter
{
public:
    SessionWriter(std::ostream& out, const Quillon::CameraConfigurationData& identity);
    void Write(std::int64_t timeUs, int switchState, const Quillon::Frame& frame);
    void Write(const RecordedFrame& frame);
    // False once a write has failed.
    bool Good() const;

private:
    std::ostream& out;
    std::string line;
};

// Reads a session from a stream, frame by frame. A count is refused before anything is made for it when a
// frame cannot hold it or the rest of the stream could not; so is a time outside the session's year. One
// thread at a time.
class SessionReader
{
public:
    explicit SessionReader(std::istream& in);

    // False when the header could not be read; Error says why.
    bool HeaderOk() const { return error.empty(); }
    const Quillon::CameraConfigurationData& Identity() const { return identity; }
    // The next frame, reusing frame's storage; false at the end or on a broken record (then Error is set).
    bool Next(RecordedFrame& frame);
    // Empty, or what was wrong and on which line.
    const std::string& Error() const { return error; }

private:
    bool Fail(const std::string& what);
    // The next line into line; false at the end.
    bool ReadLine();

    std::istream& in;
    // What the stream still holds; the most there can be when it cannot tell.
    std::uint64_t bytesLeft = UINT64_MAX;
    Quillon::CameraConfigurationData identity;
    std::string line;
    std::string error;
    int lineNumber = 0;
};

// Reads a whole session file; false with the error text when it cannot be read.
bool ReadSessionFile(const std::string& path, Quillon::CameraConfigurationData& identity,
                     std::vector<RecordedFrame>& frames, std::string& error);

} // namespace platform::camera
