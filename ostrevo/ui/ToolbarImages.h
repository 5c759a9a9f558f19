#pragma once

#include "ToolbarWindow.h"

#include <QImage>
#include <QPixmap>

#include <array>

namespace ostrevo {

// The pictures of the toolbar's slots.
enum class Picture
{
    On,
    Off,
    Single,
    Double,
    Drag,
    Right,
    Setup,
    Exit,
    Move
};

// Draws the toolbar's pictures in code: 24-bit images of 34x42, 44x54 or 60x74 logical pixels (AppSize 1, 2,
// 3), each with its symbol and caption; click buttons also armed (dashed frame) and default (solid blue
// frame). Drawn at the screen's pixel density, so they stay sharp on a screen of twice the density.
// Window thread (QPixmap).
class ToolbarImages
{
public:
    static QImage Draw(Picture picture, ButtonLook look, int appSize, qreal devicePixelRatio = 1.0);

    // The 17 pictures of one size, for a screen of this density.
    void Load(int appSize, qreal devicePixelRatio = 1.0);
    const QPixmap& Get(Picture picture, ButtonLook look) const;

private:
    static int Index(Picture picture, ButtonLook look);
    std::array<QPixmap, 17> pixmaps;
};

} // namespace ostrevo
