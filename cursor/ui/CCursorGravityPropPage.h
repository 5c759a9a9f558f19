#pragma once

#include "CSettingsPage.h"

class QCheckBox;
class QSlider;

namespace tessaly {

class RunningProgram;
class SettingsSheetHost;

// The "Gravity" page: gravity on or off, the kinds of element that attract the cursor, and the snap time
// (50 ms steps) and stick time (100 ms steps). Changes take effect at once. Window thread.
class CCursorGravityPropPage final : public CSettingsPage
{
    Q_OBJECT
public:
    explicit CCursorGravityPropPage(SettingsSheetHost& host, QWidget* parent = nullptr);
    // The note that says why gravity cannot work on this desktop.
    static constexpr int UnavailableId = 1199;

    void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) override;

    // The slider scales: position from a time in ms and back, and the value label's text.
    static int SnapPosition(double ms) { return static_cast<int>(ms) * 20 / 1000; }
    static int SnapTimeMs(int p) { return (p / 20) * 1000 + (p % 20) * 50; }
    static QString SnapText(int p);
    static int StickPosition(double ms) { return static_cast<int>(ms) * 10 / 1000; }
    static int StickTimeMs(int p) { return (p / 10) * 1000 + (p % 10) * 100; }
    static QString StickText(int p);

protected:
    void OnInitDialog() override;

private:
    void Fill();
    void OnSlider(QSlider* slider);

    RunningProgram& program;
    bool initialized = false;
    QCheckBox* useGravity = nullptr;
    QCheckBox* buttons = nullptr;
    QCheckBox* menus = nullptr;
    QCheckBox* icons = nullptr;
    QCheckBox* listItems = nullptr;
    QSlider* snap = nullptr;
    QSlider* stick = nullptr;
};

} // namespace tessaly
