// The uinput desktop's choice of device and its reports, written to pipes that stand in for the kernel
// (this machine has no uinput; the virtual-machine test runs the same code against the real kernel).
#include "UinputDesktop.h"

#include <gtest/gtest.h>
#include <linux/input.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <vector>

namespace platform::uinput {
namespace {

struct Sent
{
    int device;
    std::uint16_t type;
    std::uint16_t code;
    std::int32_t value;
    friend bool operator==(const Sent&, const Sent&) = default;
};

std::ostream& operator<<(std::ostream& out, const Sent& s)
{
    return out << "{dev " << s.device << ", " << s.type << ", " << s.code << ", " << s.value << '}';
}

enum : int
{
    Relative,
    Absolute,
    Keys
};

class UinputDesktopTest : public ::testing::Test
{
protected:
    UinputDesktopTest()
    {
        std::unique_ptr<UinputDevice> devices[3];
        for (int i = 0; i < 3; ++i) {
            int fds[2];
            EXPECT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
            readEnds[i] = fds[0];
            devices[i] = std::make_unique<UinputDevice>(fds[1]);
        }
        desktop = std::make_unique<UinputDesktop>(std::move(devices[0]), std::move(devices[1]),
                                                  std::move(devices[2]), monitors);
    }
    ~UinputDesktopTest() override
    {
        for (int fd : readEnds)
            close(fd);
    }

    // Everything the devices sent since the last call, the reports' SYN_REPORT events left out; each
    // report must end in one.
    std::vector<Sent> Sent_()
    {
        std::vector<Sent> sent;
        for (int device = 0; device < 3; ++device) {
            input_event e;
            bool closed = true;
            while (read(readEnds[device], &e, sizeof e) == sizeof e) {
                closed = e.type == EV_SYN && e.code == SYN_REPORT;
                if (!closed)
                    sent.push_back({device, e.type, e.code, e.value});
            }
            EXPECT_TRUE(closed) << "a report of device " << device << " is not closed";
        }
        return sent;
    }

    int Abs(int x, int first, int size) const { return UinputDesktop::AbsoluteValue(x, first, size); }

    const std::vector<MonitorInfo> monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                                               {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}}};
    int readEnds[3] = {-1, -1, -1};
    std::unique_ptr<UinputDesktop> desktop;
};

TEST_F(UinputDesktopTest, AbsoluteValuesLandOnTheirPixelAsTheCompositorScalesThem)
{
    // libinput maps value v of a 0..units-1 axis to v * size / units within the desktop's rectangle.
    for (const int size : {1, 1080, 1920, 3840, 7680, 16384})
        for (const int first : {0, -1920, 1080})
            for (const int offset : {0, 1, size / 2, size - 1}) {
                if (offset >= size)
                    continue;
                const int value = UinputDesktop::AbsoluteValue(first + offset, first, size);
                ASSERT_GE(value, 0);
                ASSERT_LT(value, UinputDesktop::AbsoluteUnits);
                const double landed =
                    first + static_cast<double>(value) * size / UinputDesktop::AbsoluteUnits;
                EXPECT_EQ(static_cast<int>(std::floor(landed)), first + offset) << size << " " << offset;
            }
}

TEST_F(UinputDesktopTest, KnownPositionsGoOnTheAbsolutePointerAndTheRestOnTheRelativeOne)
{
    // Where the pointer starts nobody knows: a relative move is one.
    desktop->MoveRelative(5, -3, 0);
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Relative, EV_REL, REL_X, 5}, {Relative, EV_REL, REL_Y, -3}}));

    desktop->SetCursorPos(2000, 500);
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Absolute, EV_ABS, ABS_X, Abs(2000, 0, 3840)},
                                          {Absolute, EV_ABS, ABS_Y, Abs(500, 0, 1080)}}));
    EXPECT_EQ(desktop->GetCursorPos(), (Point{2000, 500}));

    // Known now, relative moves go absolute, free of the compositor's acceleration, kept on the desktop.
    desktop->MoveRelative(-10, 4000, 0);
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Absolute, EV_ABS, ABS_X, Abs(1990, 0, 3840)},
                                          {Absolute, EV_ABS, ABS_Y, Abs(1079, 0, 1080)}}));

    // The user's mouse moved: the position is a guess, so motion is relative again.
    desktop->ForeignMotion(-40, -100);
    EXPECT_EQ(desktop->GetCursorPos(), (Point{1950, 979}));
    EXPECT_EQ(Sent_(), std::vector<Sent>{}) << "the user's motion is not sent again";
    desktop->MoveRelative(7, 0, 0);
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Relative, EV_REL, REL_X, 7}, {Relative, EV_REL, REL_Y, 0}}));
    EXPECT_EQ(desktop->GetCursorPos(), (Point{1957, 979}));

    EXPECT_EQ(desktop->ScreenWidth(), 1920);
    EXPECT_EQ(desktop->DesktopRect(), (Rect{0, 0, 1920, 1080}));
}

TEST_F(UinputDesktopTest, ButtonsAndWheelStayOnThePointerThatMovedUntilLetGo)
{
    desktop->SetCursorPos(100, 100);
    Sent_();
    desktop->Button(MouseButton::Left, true, 0);
    desktop->ForeignMotion(3, 3);
    // A drag: the pressed device keeps the motion, though the position is a guess now.
    desktop->MoveRelative(10, 0, 0);
    desktop->Wheel(60, 0);
    desktop->Button(MouseButton::Left, false, 0);
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Absolute, EV_KEY, BTN_LEFT, 1},
                                          {Absolute, EV_ABS, ABS_X, Abs(113, 0, 3840)},
                                          {Absolute, EV_ABS, ABS_Y, Abs(103, 0, 1080)},
                                          {Absolute, EV_REL, REL_WHEEL_HI_RES, 60},
                                          {Absolute, EV_KEY, BTN_LEFT, 0}}));

    // Let go, the next move is relative, and so are the clicks and wheel after it.
    desktop->MoveRelative(1, 1, 0);
    desktop->Button(MouseButton::Right, true, 0);
    desktop->Button(MouseButton::Right, true, 0);
    desktop->SetCursorPos(50, 60);
    desktop->Button(MouseButton::Right, false, 0);
    desktop->Wheel(60, 0);
    desktop->Wheel(-300, 0);
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Relative, EV_REL, REL_X, 1},
                                          {Relative, EV_REL, REL_Y, 1},
                                          {Relative, EV_KEY, BTN_RIGHT, 1},
                                          {Relative, EV_REL, REL_X, 50 - 114},
                                          {Relative, EV_REL, REL_Y, 60 - 104},
                                          {Relative, EV_KEY, BTN_RIGHT, 0},
                                          // Half a notch waits; with the next half it makes one.
                                          {Relative, EV_REL, REL_WHEEL, 1},
                                          {Relative, EV_REL, REL_WHEEL_HI_RES, 60},
                                          {Relative, EV_REL, REL_WHEEL, -2},
                                          {Relative, EV_REL, REL_WHEEL_HI_RES, -300}}))
        << "the second press of a held button sends nothing";
}

TEST_F(UinputDesktopTest, KeysGoOnTheKeyboardByTheirKernelCode)
{
    desktop->Key(13, true, 0);
    desktop->Key(13, false, 0);
    desktop->Key(0xE8, true, 0); // no such key
    EXPECT_EQ(Sent_(), (std::vector<Sent>{{Keys, EV_KEY, KEY_ENTER, 1}, {Keys, EV_KEY, KEY_ENTER, 0}}));
}

} // namespace
} // namespace platform::uinput
