#include "Quillon/Settings.h"

namespace Quillon {

unsigned Settings::GetMaxScanLineWidth(int hardwareRevision)
{
    return hardwareRevision == 8 ? 1280u : 640u;
}

unsigned Settings::GetMaxNumScanLines(int hardwareRevision)
{
    return hardwareRevision == 8 ? 960u : 480u;
}

int Settings::GetMaxNumberOfObjects()
{
    return 256;
}

} // namespace Quillon
