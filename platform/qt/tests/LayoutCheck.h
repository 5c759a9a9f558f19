#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QComboBox;
class QMenu;
class QWidget;

namespace platform::qt::test {

// What one window's check found: how many controls were measured and every fault, each naming the
// control.
struct LayoutReport
{
    QString window;
    int controls = 0;
    QStringList faults;
    QSize size; // of the window measured, where it is gone afterwards (a combo box's list)
};

// Measures a shown window as a head-pointer user meets it: every visible control that takes a click (its
// clickable area, tabs and list rows each on their own) is at least targetPx square and has an accessible
// name that says what it does, no caption is wider
// than the room its control gives it (by the control's own font metrics), and no two visible sibling
// widgets overlap. Window thread.
LayoutReport CheckWindow(const QString& name, QWidget* window, int targetPx);
// The same for a menu's items.
LayoutReport CheckMenu(const QString& name, QMenu* menu, int targetPx);

// Runs the posted layout requests a change leaves (the control's, then its window's), as the event loop
// would, so that a window is laid out as on the screen.
void Settle();
// Prints how many controls the report measured in a window of this size, and adds its faults, each after
// the window's name.
void Report(const LayoutReport& report, QSize size, QStringList& faults);
// The rows of a combo box's list, opened as a click opens it, then closed again.
LayoutReport CheckComboList(const QString& name, QComboBox* combo, int targetPx);
// Shows the window, lets it settle, checks it, that it fits a screen of 1280x720 logical pixels, and the
// lists of its combo boxes, and reports them.
void ShowAndCheck(const QString& name, QWidget& window, int targetPx, QStringList& faults);

} // namespace platform::qt::test
