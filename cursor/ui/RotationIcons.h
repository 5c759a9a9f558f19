#pragma once

#include <QPixmap>

namespace tessaly {

// The camera as the user sees it, turned by quarterTurns (0 to 3) clockwise: 32 x 32 pixels.
QPixmap RotationIcon(int quarterTurns);

} // namespace tessaly
