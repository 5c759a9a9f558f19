#pragma once

#include "CSettingsPage.h"
#include "PageSlider.h"

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace tessaly {

class RunningProgram;
class SettingsSheetHost;

// The "Movement" page: the cursor engine's speeds with their link, smoothing, positioning, inversion and
// camera rotation. Every change goes to the live cursor engine at once. Window thread.
class CCursorPropertyPage final : public CSettingsPage
{
    Q_OBJECT
public:
    explicit CCursorPropertyPage(SettingsSheetHost& host, QWidget* parent = nullptr);

    void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) override;

protected:
    void OnInitDialog() override;

private:
    void Fill();
    // The slider's value label shows its position; every update marks the profile modified.
    void LabelUpdate(QSlider* slider);
    void LinkStep(QSlider* slider);
    void Apply();
    void OnSliderMoved(QSlider* slider);
    void OnStep(QSlider* slider, int delta);
    void ShowRotationIcon();
    SliderRow AddSlider(QWidget* parent, const SliderIds& ids, const SliderNames& names, int minimum,
                        int maximum);

    RunningProgram& program;
    QSlider* xSpeed = nullptr;
    QSlider* ySpeed = nullptr;
    QSlider* smoothing = nullptr;
    QCheckBox* link = nullptr;
    QCheckBox* invertX = nullptr;
    QCheckBox* invertY = nullptr;
    QRadioButton* absolute = nullptr;
    QRadioButton* relative = nullptr;
    std::array<QRadioButton*, 4> rotations{};
    QLabel* rotationIcon = nullptr;
};

} // namespace tessaly
