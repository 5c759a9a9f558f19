#pragma once

#include <QPixmap>

namespace tessaly {

// The rotation icon's size in logical pixels.
inline constexpr int RotationIconSize = 32;

// The camera as the user sees it, turned by quarterTurns (0 to 3) clockwise, drawn from its vector picture
// for a screen of devicePixelRatio device pixels per logical pixel.
QPixmap RotationIcon(int quarterTurns, qreal devicePixelRatio = 1.0);

} // namespace tessaly
