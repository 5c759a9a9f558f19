#pragma once

#include "OptionsSession.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace ostrevo {

// The options dialog: modeless, without owner, every control acting on the toolbar at once; Cancel puts
// back only the click time and the movement threshold. Laid out with Qt layouts from the real font, so
// nothing is cut at any font or target size; shows both values beside their sliders, in words and drawn.
// Deletes itself when closed. Window thread.
class CConfig final : public QDialog
{
    Q_OBJECT

public:
    explicit CConfig(Toolbar& toolbar);

    QSlider* ClickTimeSlider() const { return clickTime; }
    QSlider* MoveLimitSlider() const { return moveLimit; }
    QLabel* ClickTimeValue() const { return clickTimeValue; }
    QLabel* MoveLimitValue() const { return moveLimitValue; }
    QRadioButton* SizeRadio(int appSize) const { return sizes[appSize - 1]; }
    QRadioButton* FloatRadio(int floatMode) const { return floats[floatMode]; }
    QCheckBox* SoundBox() const { return sound; }
    QCheckBox* ClickingBox() const { return clicking; }
    QCheckBox* LargeTargetsBox() const { return largeTargets; }
    QCheckBox* DwellRingBox() const { return dwellRing; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SlidersMoved();
    void ShowValues();

    Toolbar& toolbar;
    OptionsSession session;
    QSlider* clickTime = nullptr;
    QSlider* moveLimit = nullptr;
    QLabel* clickTimeValue = nullptr;
    QLabel* moveLimitValue = nullptr;
    QRadioButton* sizes[3] = {};
    QRadioButton* floats[3] = {};
    QCheckBox* sound = nullptr;
    QCheckBox* clicking = nullptr;
    QCheckBox* largeTargets = nullptr;
    QCheckBox* dwellRing = nullptr;
    QWidget* clickTimePreview = nullptr;
    QWidget* moveLimitPreview = nullptr;
};

} // namespace ostrevo
