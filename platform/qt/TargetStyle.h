#pragma once

#include <QProxyStyle>

namespace platform::qt {

// The target sizes of the programs' controls in logical pixels: every control that takes a click is at
// least this wide and high, so a trembling head pointer or a dwell can hit it.
inline constexpr int NormalTargetPx = 24;
inline constexpr int LargeTargetPx = 44;

inline int TargetPx(bool large)
{
    return large ? LargeTargetPx : NormalTargetPx;
}

// The desktop's own Qt style with every clickable part grown to the target size: push buttons, check boxes
// and radio buttons (clickable over their whole rectangle, not only the box and caption), combo boxes and
// their drop-down rows, line edits, tabs, list rows, menu items, slider handles and scroll bars. Drawing
// stays the desktop style's. Window thread.
class TargetStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the style the application runs with now (the desktop's), or base when given.
    explicit TargetStyle(int targetPx, QStyle* base = nullptr);

    int Target() const { return target; }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    int target;
};

// The target size the application's controls have now: the TargetStyle's, or the normal size.
int CurrentTargetPx();
// Puts the application on the desktop style with controls of targetPx; the windows open now are laid out
// again at once.
void ApplyTargetSize(int targetPx);

} // namespace platform::qt
