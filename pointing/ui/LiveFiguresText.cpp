#include "LiveFiguresText.h"

#include <QCoreApplication>

namespace tessaly::pointing {

namespace {

QString Figure(const std::optional<double>& value, int decimals, const QString& unit)
{
    return value ? QString::number(*value, 'f', decimals) + unit : QStringLiteral("–");
}

} // namespace

QString LiveFiguresText(const LiveSnapshot& live)
{
    return QCoreApplication::translate("PointingTest",
                                       "Rest jitter %1 rms · latency %2 (median), %3 (99 %) · "
                                       "%4 frames/s")
        .arg(Figure(live.restJitter, 1, QStringLiteral(" px")))
        .arg(Figure(live.latencyP50, 1, QStringLiteral(" ms")))
        .arg(Figure(live.latencyP99, 1, QStringLiteral(" ms")))
        .arg(Figure(live.framesPerSecond, 0, QString()));
}

} // namespace tessaly::pointing
