#pragma once

#include "EventLog.h"
#include "platform/SystemCursors.h"

#include <string>

namespace platform::sim {

// Writes every pointer-shape change to the event log: "scroll-cursor ID" and "cursors restored".
class SimSystemCursors final : public SystemCursors
{
public:
    explicit SimSystemCursors(EventLog& log) : log(log) {}
    void SetScrollCursor(int cursorId) override { log.Event("scroll-cursor " + std::to_string(cursorId)); }
    void RestoreSystemCursors() override { log.Event("cursors restored"); }

private:
    EventLog& log;
};

} // namespace platform::sim
