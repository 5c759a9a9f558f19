#pragma once

#include "CSettingsPage.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;

namespace tessaly {

class RunningProgram;
class SettingsSheetHost;

// The "Behavior" page: the hot keys of pause, center, scroll and precision with their Enable and Sticky
// boxes, the mouse-override and pause-while-typing delays (half-second steps) and key activation. Changes
// take effect at once. Window thread.
class CCursorBehaviorPropPage final : public CSettingsPage
{
    Q_OBJECT
public:
    explicit CCursorBehaviorPropPage(SettingsSheetHost& host, QWidget* parent = nullptr);

    void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) override;

    // The delay sliders' scale: a position is half a second; a delay that is not a whole number of seconds
    // shows one step above its whole seconds.
    static int DelayPosition(double ms);
    static int DelayMs(int position) { return position * 500; }
    static QString DelayText(int position);

protected:
    void OnInitDialog() override;

private:
    void KeyTexts();
    void HotKeyBoxes();
    void MouseOverrideSlider();
    void TypingSlider();
    void OptionBoxes();
    void KeyActivatedStep();
    void OnSlider(QSlider* slider);
    void OnEnable(int slot, QCheckBox* box);
    void OnSticky(int slot);
    void OnChange(int slot);

    SettingsSheetHost& host;
    RunningProgram& program;
    bool initialized = false;
    QLabel* centerLabel = nullptr;
    QLabel* keyTexts[4] = {};
    QCheckBox* enablePause = nullptr;
    QCheckBox* enableCenter = nullptr;
    QCheckBox* enableScroll = nullptr;
    QCheckBox* enablePrecision = nullptr;
    QCheckBox* stickyPause = nullptr;
    QCheckBox* stickyScroll = nullptr;
    QCheckBox* stickyPrecision = nullptr;
    QSlider* mouseOverride = nullptr;
    QSlider* typing = nullptr;
    QCheckBox* keyActivated = nullptr;
    QCheckBox* startAtCenter = nullptr;
    QCheckBox* clickOnRelease = nullptr;
};

} // namespace tessaly
