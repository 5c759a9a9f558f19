#pragma once

#include <QColor>
#include <QImage>

namespace platform::qt::test {

// How many of a picture's 2x2 pixel blocks are not of one colour. A picture drawn at twice the density has
// them wherever an edge runs; one only enlarged from its single-density drawing has none.
int MixedBlocks(const QImage& doubleDensity);
// How many pixels differ from the one right of them or below them: where the picture's edges run.
int EdgePixels(const QImage& picture);

// The share (0 to 1) of a picture's pixels, laid over this background, whose lightness differs from the
// background's by at least a third of the range: what of it a user can see there.
double VisibleShare(const QImage& picture, QColor background);

} // namespace platform::qt::test
