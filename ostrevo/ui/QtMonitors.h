#pragma once

#include "platform/Monitors.h"

#include <QGuiApplication>
#include <QScreen>

namespace ostrevo {

// The monitors as Qt lists its screens, in device pixels of the virtual desktop. Window thread.
class QtMonitors final : public platform::Monitors
{
public:
    std::vector<platform::MonitorInfo> Enumerate() const override
    {
        const auto rect = [](const QRect& r) {
            return platform::Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        };
        std::vector<platform::MonitorInfo> monitors;
        for (const QScreen* screen : QGuiApplication::screens())
            monitors.push_back(
                platform::MonitorInfo{rect(screen->geometry()), rect(screen->availableGeometry())});
        return monitors;
    }
};

} // namespace ostrevo
