#pragma once

#include "CSettingsPage.h"
#include "PageSlider.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QVBoxLayout>

namespace tessaly {

// The control ids of one delay row: the slider, its value label, its "<" and ">" buttons, its caption and
// its "Seconds" label.
struct DelaySliderIds
{
    int slider, label, less, more, caption, seconds;
};

// A delay row of the Behavior and Gravity pages: the caption, the value and "Seconds" on one line, and
// below them "<", the slider and ">". moved(slider) runs for every move of the user's, by the slider or by
// a button. widestValue is the longest value the label shows.
struct DelayRow
{
    QSlider* slider;
    QVBoxLayout* layout;
};

template <class Moved>
DelayRow AddDelaySlider(CSettingsPage& page, QWidget* parent, const DelaySliderIds& ids,
                        const QString& caption, const SliderNames& names, const QString& widestValue,
                        Moved moved)
{
    const SliderRow row =
        MakeSliderRow(page, parent, {ids.slider, ids.label, ids.less, ids.more}, names, widestValue);
    row.slider->setTickPosition(QSlider::TicksBelow);
    auto* captionLabel = page.Control<QLabel>(ids.caption, parent);
    captionLabel->setText(caption);
    captionLabel->setBuddy(row.slider);
    auto* seconds = page.Control<QLabel>(ids.seconds, parent);
    seconds->setText(QCoreApplication::translate("DelaySliderRow", "Seconds"));
    auto* line = new QHBoxLayout;
    line->addWidget(captionLabel);
    line->addWidget(row.value);
    line->addWidget(seconds);
    line->addStretch(1);
    auto* layout = new QVBoxLayout;
    layout->addLayout(line);
    layout->addLayout(row.layout);
    ConnectStepButtons(&page, row.less, row.slider, row.more, moved);
    return DelayRow{row.slider, layout};
}

} // namespace tessaly
