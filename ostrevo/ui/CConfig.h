#pragma once

#include "OptionsSession.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QSlider;

namespace ostrevo {

// The options dialog: modeless, without owner, every control acting on the toolbar at once; Cancel puts
// back only the click time and the movement threshold. Draws the preview of both. Deletes itself when
// closed. Window thread.
class CConfig final : public QDialog
{
    Q_OBJECT

public:
    explicit CConfig(Toolbar& toolbar);

    // The area the preview is drawn in, in client pixels.
    static QRect PreviewArea() { return QRect(QPoint(180, 80), QPoint(219, 249)); }

    QSlider* ClickTimeSlider() const { return clickTime; }
    QSlider* MoveLimitSlider() const { return moveLimit; }
    QRadioButton* SizeRadio(int appSize) const { return sizes[appSize - 1]; }
    QRadioButton* FloatRadio(int floatMode) const { return floats[floatMode]; }
    QCheckBox* SoundBox() const { return sound; }
    QCheckBox* ClickingBox() const { return clicking; }

    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SlidersMoved();

    Toolbar& toolbar;
    OptionsSession session;
    QSlider* clickTime = nullptr;
    QSlider* moveLimit = nullptr;
    QRadioButton* sizes[3] = {};
    QRadioButton* floats[3] = {};
    QCheckBox* sound = nullptr;
    QCheckBox* clicking = nullptr;
};

} // namespace ostrevo
