#pragma once

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QString>
#include <QWidget>

namespace tessaly {

// Each page slider keeps its value label's id, so one routine updates whichever slider moved.
inline constexpr const char LabelIdProperty[] = "labelId";

inline QLabel* ValueLabel(QWidget& page, QSlider* slider)
{
    return page.findChild<QLabel*>(
        QStringLiteral("control%1").arg(slider->property(LabelIdProperty).toInt()));
}

// Moves a slider as the page does, without it counting as the user's move; the trackbar keeps the position
// in its range.
inline void SetPosition(QSlider* slider, int position)
{
    const QSignalBlocker block(slider);
    slider->setValue(position);
}

} // namespace tessaly
