#pragma once

namespace Quillon {

// The camera library's fixed facts: the image size of each hardware revision (the space of all object
// coordinates) and the most objects one frame carries.
class Settings
{
public:
    static unsigned GetMaxScanLineWidth(int hardwareRevision);
    static unsigned GetMaxNumScanLines(int hardwareRevision);
    static int GetMaxNumberOfObjects();
};

} // namespace Quillon
