#pragma once

#include "platform/Monitors.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace platform::qt {

// The displays as Qt's platform plugin knows them, in its device-independent pixels (a Wayland session's
// logical pixels): for back ends that do not learn the outputs themselves. Window thread.
class QtMonitors final : public Monitors
{
public:
    std::vector<MonitorInfo> Enumerate() const override
    {
        std::vector<MonitorInfo> monitors;
        const auto rect = [](const QRect& r) {
            return Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        };
        for (const QScreen* screen : QGuiApplication::screens())
            monitors.push_back({rect(screen->geometry()), rect(screen->availableGeometry())});
        // The primary screen first: it is the one the main window is taken to be on.
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (primary)
            std::stable_partition(monitors.begin(), monitors.end(), [&](const MonitorInfo& m) {
                return m.bounds == rect(primary->geometry());
            });
        return monitors;
    }
};

} // namespace platform::qt
