#include "CConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace ostrevo {

namespace {

// The click time as a bar, two pixels a tick in a frame of 20 ticks, and the movement threshold as a red
// disc in the circle of the largest one, drawn with the current settings.
class PreviewArea final : public QWidget
{
public:
    PreviewArea(const Toolbar& toolbar, QWidget* parent) : QWidget(parent), toolbar(toolbar)
    {
        setFixedSize(41, 171);
        setAccessibleName(QStringLiteral("Preview of the click time and the movement threshold"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const OstrevoSettings& settings = toolbar.Settings();
        const int r = settings.moveLimit / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(QRect(QPoint(10 - r, 130 - r), QPoint(10 + r, 130 + r)));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(QPoint(0, 120), QPoint(20, 140)));
        painter.fillRect(QRect(QPoint(0, 0), QPoint(std::min(2 * settings.clickTime, 40), 20)),
                         QColor(0, 255, 0));
        painter.drawRect(QRect(QPoint(0, 0), QPoint(40, 20)));
    }

private:
    const Toolbar& toolbar;
};

QSlider* Slider(QWidget* parent, int minimum, int maximum, int value, const QString& name)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setMinimumWidth(160);
    slider->setAccessibleName(name);
    return slider;
}

// A slider's row: its caption and its value above it, its end labels below it.
void SliderRows(QGridLayout* grid, int row, QLabel* caption, QLabel* value, QSlider* slider,
                const QString& low, const QString& high)
{
    auto* top = new QHBoxLayout;
    top->addWidget(caption, 1);
    top->addWidget(value);
    caption->setBuddy(slider);
    grid->addLayout(top, row, 0);
    grid->addWidget(slider, row + 1, 0);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(low, slider->parentWidget()));
    ends->addStretch(1);
    ends->addWidget(new QLabel(high, slider->parentWidget()));
    grid->addLayout(ends, row + 2, 0);
}

} // namespace

CConfig::CConfig(Toolbar& toolbar)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), toolbar(toolbar), session(toolbar)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Ostrevo Options"));
    const OstrevoSettings& settings = toolbar.Settings();

    auto* title = new QLabel(QStringLiteral("Ostrevo Options"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // The click time is in ticks of 0.1 s; the slider offers what the stored value may hold, 0.1 to 5 s.
    clickTime = Slider(this, MinClickTime, MaxClickTime, settings.clickTime, QStringLiteral("Click time"));
    moveLimit =
        Slider(this, MinMoveLimit, MaxMoveLimit, settings.moveLimit, QStringLiteral("Movement threshold"));
    clickTimeValue = new QLabel(this);
    moveLimitValue = new QLabel(this);
    clickTimeValue->setAccessibleName(QStringLiteral("Click time"));
    moveLimitValue->setAccessibleName(QStringLiteral("Movement threshold"));
    connect(clickTime, &QSlider::valueChanged, this, &CConfig::SlidersMoved);
    connect(moveLimit, &QSlider::valueChanged, this, &CConfig::SlidersMoved);

    auto* grid = new QGridLayout;
    SliderRows(grid, 0, new QLabel(QStringLiteral("Click Time (Seconds)"), this), clickTimeValue, clickTime,
               QStringLiteral(".1"), QStringLiteral("5"));
    SliderRows(grid, 3, new QLabel(QStringLiteral("Movement Threshold (Pixels)"), this), moveLimitValue,
               moveLimit, QStringLiteral("2"), QStringLiteral("20"));
    preview = new PreviewArea(toolbar, this);
    grid->addWidget(preview, 0, 1, 6, 1, Qt::AlignTop | Qt::AlignHCenter);
    grid->setColumnStretch(0, 1);

    const auto radioGroup = [this](const QString& caption, const QStringList& names, QRadioButton** radios,
                                   int checked) {
        auto* box = new QGroupBox(caption, this);
        auto* column = new QVBoxLayout(box);
        auto* group = new QButtonGroup(box);
        for (int k = 0; k < names.size(); ++k) {
            radios[k] = new QRadioButton(names[k], box);
            radios[k]->setChecked(k == checked);
            group->addButton(radios[k], k);
            column->addWidget(radios[k]);
        }
        return std::pair{box, group};
    };
    // Any stored size other than 1 to 3 checks none (the store's values are clamped, so it does not occur).
    const auto [sizeBox, sizeGroup] = radioGroup(
        QStringLiteral("Size"), {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")},
        sizes, settings.appSize - 1);
    sizes[0]->setAccessibleDescription(QStringLiteral("Toolbar size"));
    // The order of the float buttons is On, Off, Always On: FloatMode 0, 1, 2.
    const auto [floatBox, floatGroup] =
        radioGroup(QStringLiteral("Float Over Windows"),
                   {QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("Always On")}, floats,
                   settings.floatMode);
    floats[0]->setAccessibleDescription(QStringLiteral("The toolbar floats over other windows"));
    floats[1]->setAccessibleDescription(QStringLiteral("Other windows may cover the toolbar"));
    floats[2]->setAccessibleDescription(
        QStringLiteral("The toolbar comes back over other windows every 2 seconds"));
    connect(sizeGroup, &QButtonGroup::idClicked, this, [this](int id) { session.SetAppSize(id + 1); });
    connect(floatGroup, &QButtonGroup::idClicked, this, [this](int id) { session.SetFloatMode(id); });
    auto* groups = new QHBoxLayout;
    groups->addWidget(sizeBox);
    groups->addWidget(floatBox);

    sound = new QCheckBox(QStringLiteral("Click Sound"), this);
    sound->setChecked(settings.doSound == 1);
    connect(sound, &QCheckBox::toggled, this, [this](bool on) { session.SetClickSound(on); });
    clicking = new QCheckBox(QStringLiteral("Win2k/XP Clicking"), this);
    clicking->setAccessibleDescription(
        QStringLiteral("Clicks as synthesized input, with a pause inside each click"));
    clicking->setChecked(session.SynthesizedClickingOffered() && settings.clickingType2KXP == 1);
    clicking->setEnabled(session.SynthesizedClickingOffered());
    connect(clicking, &QCheckBox::toggled, this, [this](bool on) { session.SetSynthesizedClicking(on); });
    largeTargets = new QCheckBox(QStringLiteral("Large targets"), this);
    largeTargets->setAccessibleDescription(
        QStringLiteral("Makes every button at least 44 pixels wide and high"));
    largeTargets->setChecked(settings.largeTargets == 1);
    connect(largeTargets, &QCheckBox::toggled, this, [this](bool on) { session.SetLargeTargets(on); });
    dwellRing = new QCheckBox(QStringLiteral("Dwell ring"), this);
    dwellRing->setAccessibleDescription(
        QStringLiteral("A ring beside the pointer fills while a dwell counts down to its click"));
    dwellRing->setChecked(settings.dwellRing == 1);
    connect(dwellRing, &QCheckBox::toggled, this, [this](bool on) { session.SetDwellRing(on); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(title);
    column->addLayout(grid);
    column->addLayout(groups);
    for (QCheckBox* box : {sound, clicking, largeTargets, dwellRing})
        column->addWidget(box);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    ShowValues();
}

void CConfig::ShowValues()
{
    clickTimeValue->setText(QString::number(clickTime->value() / 10.0, 'f', 1));
    moveLimitValue->setText(QString::number(moveLimit->value()));
}

void CConfig::SlidersMoved()
{
    session.SetTimes(clickTime->value(), moveLimit->value());
    ShowValues();
    preview->update();
}

void CConfig::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Frameless: the dialog draws its own edge, so that it stands apart from what is behind it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CConfig::reject()
{
    session.Cancel();
    QDialog::reject();
}

} // namespace ostrevo
