#include "CConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace ostrevo {

namespace {

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int width = 160)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 16);
    return label;
}

QSlider* Slider(QWidget* parent, int minimum, int maximum, int value, int y)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setGeometry(10, y, 160, 20);
    return slider;
}

} // namespace

CConfig::CConfig(Toolbar& toolbar)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), toolbar(toolbar), session(toolbar)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Ostrevo Options"));
    setFixedSize(240, 300);
    const OstrevoSettings& settings = toolbar.Settings();

    auto* title = Label(this, QStringLiteral("Ostrevo Options"), 10, 6, 220);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // The click time is in ticks of 0.1 s; the slider offers what the stored value may hold, 0.1 to 5 s.
    Label(this, QStringLiteral("Click Time (Seconds)"), 10, 28);
    clickTime = Slider(this, MinClickTime, MaxClickTime, settings.clickTime, 46);
    Label(this, QStringLiteral(".1"), 10, 66, 20);
    Label(this, QStringLiteral("5"), 160, 66, 20);
    Label(this, QStringLiteral("Movement Threshold (Pixels)"), 10, 86);
    moveLimit = Slider(this, MinMoveLimit, MaxMoveLimit, settings.moveLimit, 104);
    Label(this, QStringLiteral("2"), 10, 124, 20);
    Label(this, QStringLiteral("20"), 155, 124, 20);
    connect(clickTime, &QSlider::valueChanged, this, &CConfig::SlidersMoved);
    connect(moveLimit, &QSlider::valueChanged, this, &CConfig::SlidersMoved);

    const auto radioGroup = [this](const QString& caption, const QStringList& names, QRadioButton** radios,
                                   int checked, int x, int width) {
        auto* box = new QGroupBox(caption, this);
        box->setGeometry(x, 144, width, 82);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(6, 2, 2, 2);
        column->setSpacing(0);
        auto* group = new QButtonGroup(box);
        for (int k = 0; k < names.size(); ++k) {
            radios[k] = new QRadioButton(names[k], box);
            radios[k]->setChecked(k == checked);
            group->addButton(radios[k], k);
            column->addWidget(radios[k]);
        }
        return group;
    };
    // Any stored size other than 1 to 3 checks none (the store's values are clamped, so it does not occur).
    auto* sizeGroup = radioGroup(QStringLiteral("Size"),
                                 {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")},
                                 sizes, settings.appSize - 1, 10, 78);
    // The order of the float buttons is On, Off, Always On: FloatMode 0, 1, 2.
    auto* floatGroup = radioGroup(QStringLiteral("Float Over Windows"),
                                  {QStringLiteral("On"), QStringLiteral("Off"), QStringLiteral("Always On")},
                                  floats, settings.floatMode, 92, 84);
    connect(sizeGroup, &QButtonGroup::idClicked, this, [this](int id) { session.SetAppSize(id + 1); });
    connect(floatGroup, &QButtonGroup::idClicked, this, [this](int id) { session.SetFloatMode(id); });

    sound = new QCheckBox(QStringLiteral("Click Sound"), this);
    sound->setGeometry(10, 230, 160, 18);
    sound->setChecked(settings.doSound == 1);
    connect(sound, &QCheckBox::toggled, this, [this](bool on) { session.SetClickSound(on); });
    clicking = new QCheckBox(QStringLiteral("Win2k/XP Clicking"), this);
    clicking->setGeometry(10, 250, 160, 18);
    clicking->setChecked(session.SynthesizedClickingOffered() && settings.clickingType2KXP == 1);
    clicking->setEnabled(session.SynthesizedClickingOffered());
    connect(clicking, &QCheckBox::toggled, this, [this](bool on) { session.SetSynthesizedClicking(on); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(96, 272, 64, 24);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(166, 272, 64, 24);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CConfig::SlidersMoved()
{
    session.SetTimes(clickTime->value(), moveLimit->value());
    update(PreviewArea());
}

void CConfig::reject()
{
    session.Cancel();
    QDialog::reject();
}

void CConfig::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    const OstrevoSettings& settings = toolbar.Settings();
    // The movement threshold as a red disc inside the circle of the largest one.
    const int r = settings.moveLimit / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QRect(QPoint(190 - r, 210 - r), QPoint(190 + r, 210 + r)));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(180, 200), QPoint(200, 220)));
    // The click time as a green bar, two pixels a tick, in its frame.
    painter.fillRect(QRect(QPoint(180, 80), QPoint(180 + 2 * settings.clickTime, 100)), QColor(0, 255, 0));
    painter.drawRect(QRect(QPoint(180, 80), QPoint(220, 100)));
}

} // namespace ostrevo
