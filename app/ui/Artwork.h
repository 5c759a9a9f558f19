#pragma once

#include <QIcon>
#include <QWidget>

class QPainter;

namespace tessaly {

// The program's pictures, drawn from their vector files: sharp at any scale, visible on light and dark
// themes. Window thread.
// The application icon: the camera view with its dot.
QIcon ApplicationIcon();
// The TESSALY word mark drawn into the rectangle, keeping its proportions, centred vertically at the left.
void PaintLogo(QPainter& painter, const QRect& rect);

// A place in a window's layout where the logo is drawn; it takes no input.
class LogoWidget final : public QWidget
{
public:
    explicit LogoWidget(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessaly
