#include "CConfig.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace ostrevo {

namespace {

// The previews drawn with the current settings beside their sliders: the click time as a bar, two pixels a
// tick in a frame of 20 ticks; the movement threshold as a red disc in the circle of the largest one.
class Preview final : public QWidget
{
public:
    enum Kind
    {
        ClickTime,
        MoveLimit
    };
    Preview(Kind kind, const Toolbar& toolbar, QWidget* parent)
        : QWidget(parent), kind(kind), toolbar(toolbar)
    {
        // The outlines run one pixel past their rectangles, as QPainter draws them.
        setFixedSize(kind == ClickTime ? QSize(42, 22) : QSize(22, 22));
        setAccessibleName(kind == ClickTime
                              ? QCoreApplication::translate("CConfig", "Preview of the click time")
                              : QCoreApplication::translate("CConfig", "Preview of the movement threshold"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const OstrevoSettings& settings = toolbar.Settings();
        const QColor ink = palette().color(QPalette::WindowText);
        if (kind == ClickTime) {
            painter.fillRect(QRect(QPoint(0, 0), QPoint(std::min(2 * settings.clickTime, 40), 20)),
                             QColor(0, 255, 0));
            painter.setPen(ink);
            painter.drawRect(QRect(QPoint(0, 0), QPoint(40, 20)));
            return;
        }
        const int r = settings.moveLimit / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 0, 0));
        painter.drawEllipse(QRect(QPoint(10 - r, 10 - r), QPoint(10 + r, 10 + r)));
        painter.setPen(ink);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(QPoint(0, 0), QPoint(20, 20)));
    }

private:
    Kind kind;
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

// A slider's rows: its caption with its value, then the slider between its end labels.
void SliderRows(QGridLayout* grid, int row, QLabel* caption, QLabel* value, QSlider* slider,
                const QString& low, const QString& high)
{
    auto* top = new QHBoxLayout;
    top->addWidget(caption, 1);
    top->addWidget(value);
    caption->setBuddy(slider);
    grid->addLayout(top, row, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(low, slider->parentWidget()));
    line->addWidget(slider, 1);
    line->addWidget(new QLabel(high, slider->parentWidget()));
    grid->addLayout(line, row + 1, 0);
}

} // namespace

CConfig::CConfig(Toolbar& toolbar)
    : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint), toolbar(toolbar), session(toolbar)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(tr("Ostrevo Options"));
    const OstrevoSettings& settings = toolbar.Settings();

    auto* title = new QLabel(tr("Ostrevo Options"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    // The click time is in ticks of 0.1 s; the slider offers what the stored value may hold, 0.1 to 5 s.
    clickTime = Slider(this, MinClickTime, MaxClickTime, settings.clickTime, tr("Click time"));
    moveLimit = Slider(this, MinMoveLimit, MaxMoveLimit, settings.moveLimit, tr("Movement threshold"));
    clickTimeValue = new QLabel(this);
    moveLimitValue = new QLabel(this);
    clickTimeValue->setAccessibleName(tr("Click time"));
    moveLimitValue->setAccessibleName(tr("Movement threshold"));
    connect(clickTime, &QSlider::valueChanged, this, &CConfig::SlidersMoved);
    connect(moveLimit, &QSlider::valueChanged, this, &CConfig::SlidersMoved);

    auto* grid = new QGridLayout;
    SliderRows(grid, 0, new QLabel(tr("Click Time (Seconds)"), this), clickTimeValue, clickTime,
               QStringLiteral(".1"), QStringLiteral("5"));
    SliderRows(grid, 2, new QLabel(tr("Movement Threshold (Pixels)"), this), moveLimitValue, moveLimit,
               QStringLiteral("2"), QStringLiteral("20"));
    clickTimePreview = new Preview(Preview::ClickTime, toolbar, this);
    moveLimitPreview = new Preview(Preview::MoveLimit, toolbar, this);
    grid->addWidget(clickTimePreview, 1, 1, Qt::AlignCenter);
    grid->addWidget(moveLimitPreview, 3, 1, Qt::AlignCenter);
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
    const auto [sizeBox, sizeGroup] =
        radioGroup(tr("Size"), {tr("Small"), tr("Medium"), tr("Large")}, sizes, settings.appSize - 1);
    // The order of the float buttons is On, Off, Always On: FloatMode 0, 1, 2.
    const auto [floatBox, floatGroup] = radioGroup(
        tr("Float Over Windows"), {tr("On"), tr("Off"), tr("Always On")}, floats, settings.floatMode);
    floats[0]->setAccessibleDescription(tr("The toolbar floats over other windows"));
    floats[1]->setAccessibleDescription(tr("Other windows may cover the toolbar"));
    floats[2]->setAccessibleDescription(tr("The toolbar comes back over other windows every 2 seconds"));
    connect(sizeGroup, &QButtonGroup::idClicked, this, [this](int id) { session.SetAppSize(id + 1); });
    connect(floatGroup, &QButtonGroup::idClicked, this, [this](int id) { session.SetFloatMode(id); });
    auto* groups = new QHBoxLayout;
    groups->addWidget(sizeBox);
    groups->addWidget(floatBox);
    // Wayland has no request to keep an ordinary window above the others: say so where the choice is.
    QLabel* floatNote = nullptr;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
        QGuiApplication::platformName() == QLatin1String("wayland")) {
        floatNote = new QLabel(QStringLiteral("On Wayland the desktop may still put other windows over the "
                                              "toolbar; \"On Wayland\" in Tessaly's help says how to keep "
                                              "it on top."),
                               this);
        floatNote->setObjectName(QStringLiteral("floatNote"));
        floatNote->setWordWrap(true);
    }

    sound = new QCheckBox(tr("Click Sound"), this);
    sound->setChecked(settings.doSound == 1);
    connect(sound, &QCheckBox::toggled, this, [this](bool on) { session.SetClickSound(on); });
    clicking = new QCheckBox(tr("Win2k/XP Clicking"), this);
    clicking->setAccessibleDescription(tr("Clicks as synthesized input, with a pause inside each click"));
    clicking->setChecked(session.SynthesizedClickingOffered() && settings.clickingType2KXP == 1);
    clicking->setEnabled(session.SynthesizedClickingOffered());
    connect(clicking, &QCheckBox::toggled, this, [this](bool on) { session.SetSynthesizedClicking(on); });
    largeTargets = new QCheckBox(tr("Large targets"), this);
    largeTargets->setAccessibleDescription(tr("Makes every button at least 44 pixels wide and high"));
    largeTargets->setChecked(settings.largeTargets == 1);
    connect(largeTargets, &QCheckBox::toggled, this, [this](bool on) { session.SetLargeTargets(on); });
    dwellRing = new QCheckBox(tr("Dwell ring"), this);
    dwellRing->setAccessibleDescription(
        tr("A ring beside the pointer fills while a dwell counts down to its click"));
    dwellRing->setChecked(settings.dwellRing == 1);
    connect(dwellRing, &QCheckBox::toggled, this, [this](bool on) { session.SetDwellRing(on); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Two boxes a row, read left to right, so that the dialog stays low enough for a scaled screen.
    auto* boxes = new QGridLayout;
    QCheckBox* const order[] = {sound, clicking, largeTargets, dwellRing};
    for (int k = 0; k < 4; ++k)
        boxes->addWidget(order[k], k / 2, k % 2);

    auto* column = new QVBoxLayout(this);
    column->addWidget(title);
    column->addLayout(grid);
    column->addLayout(groups);
    if (floatNote)
        column->addWidget(floatNote);
    column->addLayout(boxes);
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
    clickTimePreview->update();
    moveLimitPreview->update();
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
