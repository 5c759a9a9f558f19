#include "PointingTestWindow.h"

#include "History.h"
#include "HistoryPlot.h"
#include "LiveFiguresText.h"
#include "TargetStyle.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <cmath>

namespace tessaly::pointing {

// The run's page: the targets, the highlighted one filled, and a line of text at the top.
class TargetCanvas final : public QWidget
{
public:
    explicit TargetCanvas(PointingTestWindow& window) : QWidget(&window), window(window)
    {
        setMouseTracking(true);
        setAccessibleName(PointingTestWindow::tr("Pointing test targets"));
    }
    const TappingRun* run = nullptr;
    QPointF pointer{-1.0, -1.0};
    QString status;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor(40, 40, 44));
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(12, 8, -12, -8), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                         status);
        if (run == nullptr || run->Finished())
            return;
        const Condition& condition = run->CurrentCondition();
        const Point centre{width() / 2.0, height() / 2.0};
        const double radius = condition.width / 2.0;
        for (int i = 0; i < TargetCount; ++i) {
            const Point at = TargetCentre(centre, condition.distance, i);
            painter.setPen(QPen(QColor(150, 150, 160), 2.0));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QPointF(at.x, at.y), radius, radius);
        }
        const Point target = run->TargetPosition();
        const bool over = std::hypot(pointer.x() - target.x, pointer.y() - target.y) <= radius;
        painter.setPen(Qt::NoPen);
        painter.setBrush(over ? QColor(80, 200, 120) : QColor(240, 180, 40));
        painter.drawEllipse(QPointF(target.x, target.y), radius, radius);
    }
    void mouseMoveEvent(QMouseEvent* event) override { window.OnPointer(event->position()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            window.OnSelect(event->position());
    }

private:
    PointingTestWindow& window;
};

PointingTestWindow::PointingTestWindow(PointingHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), host(host), model(SmootherJitterModel())
{
    setWindowTitle(tr("Tessaly Pointing Test"));
    setAccessibleName(windowTitle());
    firstPage = new QWidget(this);
    auto* title = new QLabel(tr("How well do you point?"), firstPage);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    auto* about = new QLabel(
        tr("Select each highlighted circle as soon as you can, with any of your ways of clicking: a dwell of "
           "Ostrevo, a hot key, a switch or a spoken command. The next circle is always across the ring. "
           "There "
           "are 9 rounds of 13 circles, of 3 sizes at 3 distances. Esc or the pause key stops a run at any "
           "moment; nothing of it is kept."),
        firstPage);
    about->setWordWrap(true);
    liveLabel = new QLabel(firstPage);
    liveLabel->setWordWrap(true);
    resultsLabel = new QLabel(firstPage);
    resultsLabel->setTextFormat(Qt::RichText);
    resultsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    suggestionLabel = new QLabel(firstPage);
    suggestionLabel->setWordWrap(true);
    plot = new HistoryPlot(firstPage);
    startButton = new QPushButton(tr("&Start"), firstPage);
    startButton->setAccessibleName(tr("Start a pointing test run"));
    applyButton = new QPushButton(tr("&Apply"), firstPage);
    applyButton->setAccessibleName(tr("Apply the suggested speed and smoothing"));
    applyButton->setEnabled(false);
    closeButton = new QPushButton(tr("&Close"), firstPage);
    closeButton->setAccessibleName(tr("Close the pointing test"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(applyButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* column = new QVBoxLayout(firstPage);
    column->addWidget(title);
    column->addWidget(about);
    column->addWidget(liveLabel);
    // The results beside the plot, so that both fit a small screen at large fonts.
    auto* results = new QHBoxLayout;
    results->addWidget(resultsLabel);
    results->addWidget(plot, 1);
    column->addLayout(results, 1);
    column->addWidget(suggestionLabel);
    column->addLayout(buttons);

    canvas = new TargetCanvas(*this);
    pages = new QStackedLayout(this);
    pages->addWidget(firstPage);
    pages->addWidget(canvas);

    connect(startButton, &QPushButton::clicked, this,
            [this] { StartRun(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())); });
    connect(applyButton, &QPushButton::clicked, this, [this] { Apply(); });
    connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
    liveTimer.setInterval(500);
    connect(&liveTimer, &QTimer::timeout, this, [this] { RefreshLive(); });
    RefreshLive();
}

PointingTestWindow::~PointingTestWindow() = default;

QWidget* PointingTestWindow::Canvas() const
{
    return canvas;
}

void PointingTestWindow::Open()
{
    ReadHistory();
    pages->setCurrentWidget(firstPage);
    showFullScreen();
    raise();
    activateWindow();
}

void PointingTestWindow::StartRun(std::uint32_t seed)
{
    const std::vector<Condition> fitted = FitConditions(width(), height(), platform::qt::CurrentTargetPx());
    std::vector<Condition> ordered;
    for (int i : ConditionOrder(seed, static_cast<int>(fitted.size())))
        ordered.push_back(fitted[i]);
    run = std::make_unique<TappingRun>(std::move(ordered), Point{width() / 2.0, height() / 2.0});
    canvas->run = run.get();
    pages->setCurrentWidget(canvas);
    canvas->setFocus();
    RefreshLive();
}

void PointingTestWindow::Cancel()
{
    if (!run)
        return;
    canvas->run = nullptr;
    run.reset();
    pages->setCurrentWidget(firstPage);
    // The last finished run's results stay, below the note.
    ShowResults();
    resultsLabel->setText(tr("<p><b>The run was cancelled; nothing of it was kept.</b></p>") +
                          (figures ? resultsLabel->text() : QString()));
    startButton->setFocus();
}

void PointingTestWindow::OnPointer(QPointF position)
{
    canvas->pointer = position;
    if (run)
        run->OnPointer({position.x(), position.y()});
    canvas->update();
}

void PointingTestWindow::OnSelect(QPointF position)
{
    if (!run)
        return;
    canvas->pointer = position;
    run->OnSelect({position.x(), position.y()}, host.NowMs());
    if (run->Finished())
        Finish();
    else
        RefreshLive();
    canvas->update();
}

void PointingTestWindow::Finish()
{
    figures = FiguresOf(*run);
    LiveSnapshot live = Snapshot();
    // The last selection's reach is still in the 2 s of a figure taken now: the last still moment counts.
    if (live.restJitter)
        lastRestJitter = live.restJitter;
    live.restJitter = lastRestJitter;
    const MotionSettings motion = host.Motion();
    suggestion.reset();
    MakeSuggestion();
    const std::string date =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toStdString();
    const std::filesystem::path file = host.HistoryFile();
    if (const int error = AppendHistory(file, RowsOf(*figures, date, host.ProfileName(), motion, live));
        error != 0)
        host.TellHistoryProblem(file, error);
    canvas->run = nullptr;
    run.reset();
    ReadHistory();
    ShowResults();
    pages->setCurrentWidget(firstPage);
    startButton->setFocus();
}

void PointingTestWindow::ShowResults()
{
    if (!figures)
        return;
    QString table = tr("<p><b>Throughput %1 bits/s</b>, misses %2 %, movement time %3 s, re-entries %4 per "
                       "target.</p><table cellspacing=\"6\"><tr><th>Size</th><th>Distance</th><th>bits/s</th>"
                       "<th>Misses</th><th>Time (s)</th><th>Re-entries</th></tr>")
                        .arg(figures->throughput, 0, 'f', 2)
                        .arg(figures->errorRate * 100.0, 0, 'f', 0)
                        .arg(figures->movementMs / 1000.0, 0, 'f', 2)
                        .arg(figures->reEntries, 0, 'f', 2);
    for (const ConditionFigures& c : figures->conditions)
        table += QStringLiteral(
                     "<tr><td>%1 px</td><td>%2 px</td><td>%3</td><td>%4 %</td><td>%5</td><td>%6</td></tr>")
                     .arg(c.condition.width)
                     .arg(c.condition.distance)
                     .arg(c.throughput, 0, 'f', 2)
                     .arg(c.errorRate * 100.0, 0, 'f', 0)
                     .arg(c.movementMs / 1000.0, 0, 'f', 2)
                     .arg(c.reEntries, 0, 'f', 2);
    resultsLabel->setText(table + QStringLiteral("</table>"));
    const bool change = suggestion && (suggestion->kind == SuggestionKind::Steadier ||
                                       suggestion->kind == SuggestionKind::Quicker);
    applyButton->setEnabled(change);
    if (!suggestion)
        suggestionLabel->setText(tr("No suggestion: rest jitter is measured while your head is still for 2 "
                                    "seconds, and there was no such moment."));
    else if (suggestion->kind == SuggestionKind::OutOfReach)
        suggestionLabel->setText(tr("Rest jitter is %1 px, and no speed or smoothing would bring it under "
                                    "1 px: the camera's picture trembles. More light on the dot, a camera "
                                    "in focus or a larger dot helps.")
                                     .arg(suggestion->expectedJitter, 0, 'f', 1));
    else if (!change)
        suggestionLabel->setText(tr("Your speed and smoothing suit you: nothing to change."));
    else
        suggestionLabel->setText(
            tr("%1: speed %2 and smoothing %3 (now %4 and %5) should bring rest jitter to %6 px.")
                .arg(suggestion->kind == SuggestionKind::Steadier ? tr("Steadier") : tr("Quicker"))
                .arg(suggestion->settings.speed)
                .arg(suggestion->settings.smoothing)
                .arg(host.Motion().speed)
                .arg(host.Motion().smoothing)
                .arg(suggestion->expectedJitter, 0, 'f', 1));
}

void PointingTestWindow::MakeSuggestion()
{
    if (figures && !suggestion && lastRestJitter)
        suggestion = Suggest(*lastRestJitter, figures->throughput, figures->errorRate, host.Motion(), model);
}

LiveSnapshot PointingTestWindow::Snapshot() const
{
    return host.Live() != nullptr ? host.Live()->Snapshot() : LiveSnapshot{};
}

void PointingTestWindow::Apply()
{
    if (!suggestion ||
        (suggestion->kind != SuggestionKind::Steadier && suggestion->kind != SuggestionKind::Quicker))
        return;
    host.ApplyMotion(suggestion->settings);
    // The jitter measured belongs to the settings before.
    lastRestJitter.reset();
    applyButton->setEnabled(false);
    suggestionLabel->setText(tr("Speed %1 and smoothing %2 are set in the profile %3; it is saved as the "
                                "profile's other changes are.")
                                 .arg(suggestion->settings.speed)
                                 .arg(suggestion->settings.smoothing)
                                 .arg(QString::fromStdString(host.ProfileName())));
}

void PointingTestWindow::ReadHistory()
{
    plot->SetRuns(RunsOf(pointing::ReadHistory(host.HistoryFile())));
}

void PointingTestWindow::RefreshLive()
{
    const LiveSnapshot snapshot = Snapshot();
    if (snapshot.restJitter)
        lastRestJitter = snapshot.restJitter;
    // A run that ended without a still moment gets its suggestion once the head has rested.
    if (figures && !suggestion && lastRestJitter && !run) {
        MakeSuggestion();
        ShowResults();
    }
    const QString live = LiveFiguresText(snapshot);
    liveLabel->setText(live);
    // The first selection of a round only starts its clock: the count is of the 13 that are measured.
    if (run && !run->Finished())
        canvas->status =
            (run->Step() == 0 ? tr("Round %1 of %2: select the highlighted circle to begin. Esc stops.")
                                    .arg(run->ConditionIndex() + 1)
                                    .arg(run->ConditionCount())
                              : tr("Round %1 of %2, circle %3 of %4. Esc stops.")
                                    .arg(run->ConditionIndex() + 1)
                                    .arg(run->ConditionCount())
                                    .arg(run->Step())
                                    .arg(TargetCount)) +
            QLatin1Char('\n') + live;
    canvas->update();
}

void PointingTestWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Pause) {
        if (run)
            Cancel();
        else if (event->key() == Qt::Key_Escape)
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PointingTestWindow::showEvent(QShowEvent* event)
{
    liveTimer.start();
    QWidget::showEvent(event);
}

void PointingTestWindow::hideEvent(QHideEvent* event)
{
    liveTimer.stop();
    Cancel();
    QWidget::hideEvent(event);
    Q_EMIT Closed();
}

} // namespace tessaly::pointing
