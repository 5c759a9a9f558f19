#pragma once

namespace platform {

// The desktop's pointer shapes: the scroll mode shows its own shape in place of the arrow and the text
// beam, and gives the system's own back when it ends. Called from the scroll thread.
class SystemCursors
{
public:
    static constexpr int ScrollNeutral = 132;
    static constexpr int ScrollDown = 133;
    static constexpr int ScrollUp = 134;

    virtual ~SystemCursors() = default;
    virtual void SetScrollCursor(int cursorId) = 0;
    virtual void RestoreSystemCursors() = 0;
};

} // namespace platform
