#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Quillon {
class CameraDriver;
}

namespace platform {

// One camera source the user can choose. value is what the setting "CameraSource" stores; label is what
// the camera list shows. A source that asksForFile is completed by a file the user picks: its value is
// then value + the file's path.
struct CameraSourceOffer
{
    std::string value;
    std::string label;
    bool asksForFile = false;
};

// The camera sources this desktop offers and the source a stored value names. Window thread.
class CameraSources
{
public:
    virtual ~CameraSources() = default;
    // What can be chosen now (the attached devices among them), in the order the list shows them.
    virtual std::vector<CameraSourceOffer> Offers() const = 0;
    // The source value names; none when the value names no kind of source.
    virtual std::unique_ptr<Quillon::CameraDriver> Make(const std::string& value) const = 0;
    // What the camera list shows for value, also for a source that is not attached now.
    virtual std::string Label(const std::string& value) const = 0;
};

} // namespace platform
