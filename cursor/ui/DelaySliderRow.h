#pragma once

#include "CSettingsPage.h"
#include "PageSlider.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>

namespace tessaly {

// The control ids of one delay row: the slider, its value label, its "<" and ">" buttons, its caption and
// its "Seconds" label.
struct DelaySliderIds
{
    int slider, label, less, more, caption, seconds;
};

// A delay row of the Behavior and Gravity pages at dialog-unit height y: the caption (captionWidth dialog
// units wide), the value label and "Seconds", and below them "<", the slider and ">". moved(slider) runs
// for every move of the user's, by the slider or by a button.
template <class Moved>
QSlider* AddDelaySlider(CSettingsPage& page, const DelaySliderIds& ids, int y, int captionWidth,
                        const char* caption, Moved moved)
{
    const int labelX = 14 + captionWidth + 2;
    page.Control<QLabel>(ids.caption, PageRect(14, y, captionWidth, 8))
        ->setText(QString::fromLatin1(caption));
    page.Control<QLabel>(ids.label, PageRect(labelX, y, 20, 8));
    page.Control<QLabel>(ids.seconds, PageRect(labelX + 22, y, 40, 8))->setText(QStringLiteral("Seconds"));
    auto* less = page.Control<QPushButton>(ids.less, PageRect(14, y + 14, 12, 12));
    less->setText(QStringLiteral("<"));
    auto* slider = page.Control<QSlider>(ids.slider, PageRect(26, y + 12, 150, 15));
    slider->setOrientation(Qt::Horizontal);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setProperty(LabelIdProperty, ids.label);
    auto* more = page.Control<QPushButton>(ids.more, PageRect(176, y + 14, 12, 12));
    more->setText(QStringLiteral(">"));
    ConnectStepButtons(&page, less, slider, more, moved);
    return slider;
}

} // namespace tessaly
