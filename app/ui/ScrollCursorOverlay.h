#pragma once

#include "ClickThroughOverlay.h"

#include "platform/SystemCursors.h"

#include <QTimer>

#include <atomic>

namespace tessaly {

// The scroll mode's pointer shape on X11, where a program cannot swap the desktop's own cursors without
// risking leaving them changed: a small click-through window beside the pointer shows the scroll arrow and
// follows the pointer, and goes away when the mode ends or the program does. Made and shown on the window
// thread; SetScrollCursor and RestoreSystemCursors may be called from any thread (the scroll thread).
class ScrollCursorOverlay final : public platform::qt::ClickThroughOverlay, public platform::SystemCursors
{
    Q_OBJECT

public:
    ScrollCursorOverlay();

    void SetScrollCursor(int cursorId) override;
    void RestoreSystemCursors() override;

    // The shape shown, 0 when hidden; window thread.
    int ShownCursor() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Window thread: brings the window to the wanted shape.
    void Apply();
    void FollowPointer();

    // What the scroll thread last asked for (0: the system's own); a change posts one Apply.
    std::atomic<int> wanted{0};
    int shown = 0;
    QTimer follow;
};

} // namespace tessaly
