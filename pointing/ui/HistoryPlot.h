#pragma once

#include "History.h"

#include <QWidget>

#include <vector>

namespace tessaly::pointing {

// The history of runs over time: each run's throughput (bits/s, a line with dots, left scale) and error
// rate (bars, right scale, 0 to 100 %), oldest on the left. Drawn only; it takes no clicks.
class HistoryPlot final : public QWidget
{
    Q_OBJECT

public:
    // The most runs shown: the newest ones.
    static constexpr int MaxRuns = 30;

    explicit HistoryPlot(QWidget* parent = nullptr);
    void SetRuns(std::vector<HistoryPoint> runs);
    const std::vector<HistoryPoint>& Runs() const { return runs; }
    // The top of the throughput scale, in bits/s (a round figure above the best run).
    double ScaleTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<HistoryPoint> runs;
};

} // namespace tessaly::pointing
