#pragma once

#include <QRect>

namespace tessaly {

// Dialog layouts are given in dialog units of an 8-point dialog font: a horizontal unit is a quarter of the
// font's average character width (6 px), a vertical unit an eighth of its height (13 px).
inline QRect DialogRect(int x, int y, int width, int height)
{
    const auto px = [](int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; };
    return QRect(px(x, 6, 4), px(y, 13, 8), px(width, 6, 4), px(height, 13, 8));
}

} // namespace tessaly
