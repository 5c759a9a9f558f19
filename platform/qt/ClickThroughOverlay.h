#pragma once

#include <QPoint>
#include <QWidget>

namespace platform::qt {

// A small window beside the pointer that only shows something: clicks, focus and the window manager pass
// it by, so whatever is under it gets the input as if it were not there. Window thread.
class ClickThroughOverlay : public QWidget
{
public:
    explicit ClickThroughOverlay(QSize size);

    // Places the window's top-left corner at offset from the pointer; where the screen's edge would cut it
    // off, it goes to the mirrored place on the other side of the pointer.
    void PlaceBeside(QPoint pointer, QPoint offset);
};

} // namespace platform::qt
