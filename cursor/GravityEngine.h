#pragma once

#include "CCursor.h"
#include "CursorGravity.h"

#include "platform/Accessibility.h"
#include "platform/DesktopInput.h"

#include <atomic>
#include <functional>
#include <string>

namespace tessaly {

// Cursor gravity: snaps the cursor onto the element under it once it has stayed there for the snap time,
// then holds it on the element's centre until the tested point leaves the element (screen pixels). Runs on
// the frame thread; SetGravityEnabled and IsStuck may be called from any thread.
class GravityEngine
{
public:
    struct Placement
    {
        bool placed = false;
        platform::Point point;
    };

    struct Target
    {
        platform::Point target;
        platform::Rect rect;
    };

    // freeze is the main window's cursor freeze, given the stick time in whole ms at each snap.
    GravityEngine(CursorGravity& gravity, std::atomic<bool>& useGravity, CursorEngine& cursor,
                  platform::DesktopInput& desktop, platform::Accessibility& accessibility,
                  std::function<void(unsigned durationMs)> freeze);

    // The step after a frame that moved the cursor (or while stuck), at the frame's virtual position (x, y).
    // When placed, the caller records the new cursor position in the cursor engine.
    Placement ApplyGravity(double x, double y);
    // The target at p: the centre of the element with its widened rect, or p itself when there is none.
    Target FindGravityTarget(platform::Point p);

    // While stuck the cursor is held on a target and head motion is not delivered.
    bool IsStuck() const { return stuck.load(); }
    void SetGravityEnabled(bool on);

private:
    bool IsSnapRole(const platform::AccessibleHit& hit, int role);
    bool PassesContainerTest(const platform::AccessibleHit& hit);
    bool IsDesktopIcon(const platform::AccessibleHit& hit);

    CursorGravity& gravity;
    std::atomic<bool>& useGravity;
    CursorEngine& cursor;
    platform::DesktopInput& desktop;
    platform::Accessibility& accessibility;
    std::function<void(unsigned)> freeze;

    // Frame thread only.
    platform::Rect candidateRect;
    platform::Rect stickRect;
    std::string parentName;
    std::string iconListName;
    // Cleared by the window thread too.
    std::atomic<bool> stuck{false};
};

} // namespace tessaly
