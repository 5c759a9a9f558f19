#pragma once

#include "LiveFigures.h"

#include <QString>

namespace tessaly::pointing {

// The live figures in one line, as the pointing test's window and the Tracking page show them; a dash for
// a figure not known yet.
QString LiveFiguresText(const LiveSnapshot& live);

} // namespace tessaly::pointing
