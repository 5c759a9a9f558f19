#pragma once

#include "CSettingsPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

// The control ids of a slider row: the slider, its value label and its "<" and ">" buttons.
struct SliderIds
{
    int slider, label, less, more;
};

// What a screen reader says for a slider row: the setting, and the two buttons by what they do
// ("Decrease horizontal speed", not "<").
struct SliderNames
{
    QString setting, decrease, increase;
};

// A slider's value, at least as wide as the widest value it shows, so that nothing moves while it changes.
class SliderValueLabel final : public QLabel
{
public:
    SliderValueLabel(const QString& widestValue, QWidget* parent) : QLabel(parent), widest(widestValue) {}
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(Widest()); }
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().expandedTo(Widest()); }

private:
    QSize Widest() const
    {
        const QMargins margins = contentsMargins();
        return QSize(fontMetrics().horizontalAdvance(widest) + margins.left() + margins.right(), 0);
    }
    QString widest;
};

// A "<" or ">" beside a slider: square, as high as a push button is (at least a target), and only as wide
// as its caption needs, where a push button with text would be as wide as a dialog's OK button.
class StepButton final : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override
    {
        const QSize hint = QPushButton::sizeHint();
        const int caption = fontMetrics().horizontalAdvance(text()) +
                            2 * style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
        return QSize(std::max(hint.height(), caption), hint.height());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The widgets of one slider row; the layout holds "<", the slider and ">", the value goes where the page
// shows it.
struct SliderRow
{
    QPushButton* less;
    QSlider* slider;
    QPushButton* more;
    QLabel* value;
    QHBoxLayout* layout;
};

// Makes a slider row of page, its widgets children of parent.
inline SliderRow MakeSliderRow(CSettingsPage& page, QWidget* parent, const SliderIds& ids,
                               const SliderNames& names, const QString& widestValue)
{
    auto* value = new SliderValueLabel(widestValue, parent);
    value->setObjectName(QStringLiteral("control%1").arg(ids.label));
    SliderRow row{page.Control<StepButton>(ids.less, parent), page.Control<QSlider>(ids.slider, parent),
                  page.Control<StepButton>(ids.more, parent), value, new QHBoxLayout};
    row.less->setText(QStringLiteral("<"));
    row.less->setAccessibleName(names.decrease);
    row.less->setAutoDefault(false);
    row.more->setText(QStringLiteral(">"));
    row.more->setAccessibleName(names.increase);
    row.more->setAutoDefault(false);
    row.slider->setOrientation(Qt::Horizontal);
    row.slider->setAccessibleName(names.setting);
    row.slider->setProperty(LabelIdProperty, ids.label);
    row.slider->setMinimumWidth(120);
    row.value->setAccessibleName(names.setting);
    row.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.layout->addWidget(row.less);
    row.layout->addWidget(row.slider, 1);
    row.layout->addWidget(row.more);
    return row;
}

} // namespace tessaly
