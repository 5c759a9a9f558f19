#pragma once

#include "Figures.h"
#include "PointingHost.h"
#include "Suggestions.h"
#include "TappingTest.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QStackedLayout;

namespace tessaly::pointing {

class HistoryPlot;
class TargetCanvas;

// The pointing test's own window, full-screen: a page with the live figures, the last results with a
// suggestion to apply, and the history plot; and the run itself, 13 round targets on a circle of which one
// is highlighted, selected by a click however it is made (Ostrevo's dwell, a hot key, a switch, speech).
// Esc or the pause key cancels a run at any moment and keeps nothing of it. Window thread only.
class PointingTestWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit PointingTestWindow(PointingHost& host, QWidget* parent = nullptr);
    ~PointingTestWindow() override;

    // Shows the window full-screen on its first page, the history read again.
    void Open();
    // Starts a run with the conditions in the order the seed gives, fitted to the window's size.
    void StartRun(std::uint32_t seed);
    // Ends a run without keeping it (Esc, the pause key, Tessaly's pause).
    void Cancel();
    bool Running() const { return run != nullptr; }
    const TappingRun* CurrentRun() const { return run.get(); }
    // The last finished run's figures and the suggestion made from them.
    const std::optional<RunFigures>& LastFigures() const { return figures; }
    const std::optional<Suggestion>& LastSuggestion() const { return suggestion; }
    // Reads the live figures again and shows them (a timer does it twice a second while shown).
    void RefreshLive();

    QPushButton* StartButton() const { return startButton; }
    QPushButton* ApplyButton() const { return applyButton; }
    QPushButton* CloseButton() const { return closeButton; }
    QLabel* LiveLabel() const { return liveLabel; }
    QLabel* ResultsLabel() const { return resultsLabel; }
    QLabel* SuggestionLabel() const { return suggestionLabel; }
    HistoryPlot* Plot() const { return plot; }
    QWidget* Canvas() const;

    // The canvas's pointer and clicks.
    void OnPointer(QPointF position);
    void OnSelect(QPointF position);

Q_SIGNALS:
    // The window was closed (by the user or the program).
    void Closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Finish();
    void ShowResults();
    void Apply();
    void ReadHistory();
    // The suggestion from the last rest jitter seen, once there is one and a run's figures.
    void MakeSuggestion();
    LiveSnapshot Snapshot() const;

    PointingHost& host;
    JitterModel model;
    std::unique_ptr<TappingRun> run;
    std::optional<RunFigures> figures;
    std::optional<Suggestion> suggestion;
    // The newest rest jitter the live figures gave (they give none while the head moves).
    std::optional<double> lastRestJitter;
    QStackedLayout* pages = nullptr;
    QWidget* firstPage = nullptr;
    TargetCanvas* canvas = nullptr;
    QLabel* liveLabel = nullptr;
    QLabel* resultsLabel = nullptr;
    QLabel* suggestionLabel = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* closeButton = nullptr;
    HistoryPlot* plot = nullptr;
    QTimer liveTimer;
};

} // namespace tessaly::pointing
