#pragma once

#include "platform/DesktopInput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::wayland::testing {

// What a test window received, in order: pointer motion (x, y surface-local), buttons and keys (code,
// state), scrolling (value in the compositor's units, steps in 120ths of a notch where the compositor
// gives them), the keyboard's modifiers and the symbol the window's own xkb state makes of a pressed key.
struct Received
{
    enum Kind
    {
        PointerEnter,
        Motion,
        Button,
        Axis,
        AxisSteps,
        KeyboardEnter,
        Key,
        Modifiers
    };
    Kind kind;
    int window = -1;
    double x = 0;
    double y = 0;
    std::uint32_t code = 0;
    std::uint32_t state = 0;
    std::uint32_t keysym = 0;
};

// A Wayland client of the test's own: one full-screen window on each output, each recording the pointer
// and keyboard input it receives. Single-threaded: Pump reads what the compositor sent.
class RecordingWindows
{
public:
    // nullptr with error when the display cannot be reached or lacks what the windows need.
    static std::unique_ptr<RecordingWindows> Open(std::string& error);
    ~RecordingWindows();

    // Waits until the compositor has sent everything up to now and records it.
    bool Pump();
    // Takes what was recorded since the last call.
    std::vector<Received> Take();

    // Each window's output, by its logical place in the layout, in the windows' order.
    std::vector<Rect> Outputs() const;
    // The desktop position of a point of a window.
    Point OnDesktop(int window, double x, double y) const;
    int Windows() const;
    // Whether the windows were placed on their outputs at their size.
    bool Placed() const;

    struct State;

private:
    explicit RecordingWindows(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

} // namespace platform::wayland::testing
