#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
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

// The "<" and ">" buttons beside a slider step it by one and then count as the user's move, as a move of
// the slider itself does (the page moves sliders itself only with their signals blocked).
template <class Moved>
void ConnectStepButtons(QWidget* page, QPushButton* less, QSlider* slider, QPushButton* more, Moved moved)
{
    QObject::connect(less, &QPushButton::clicked, page, [slider, moved] {
        SetPosition(slider, slider->value() - 1);
        moved(slider);
    });
    QObject::connect(more, &QPushButton::clicked, page, [slider, moved] {
        SetPosition(slider, slider->value() + 1);
        moved(slider);
    });
    QObject::connect(slider, &QSlider::valueChanged, page, [slider, moved] { moved(slider); });
}

} // namespace tessaly
