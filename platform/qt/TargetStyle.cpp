#include "TargetStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace platform::qt {

namespace {

QStyle* DesktopStyle()
{
    // The style the application was started with (the desktop's, or what the user chose with -style).
    const QStyle* current = QApplication::style();
    if (const auto* mine = qobject_cast<const TargetStyle*>(current))
        current = mine->baseStyle();
    QStyle* style = current != nullptr ? QStyleFactory::create(current->name()) : nullptr;
    return style != nullptr ? style : QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace

TargetStyle::TargetStyle(int targetPx, QStyle* base)
    : QProxyStyle(base != nullptr ? base : DesktopStyle()), target(targetPx)
{}

QSize TargetStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    switch (type) {
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item != nullptr && item->menuItemType == QStyleOptionMenuItem::Separator)
            return result;
        return result.expandedTo(QSize(target, target));
    case CT_ComboBox:
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            // Glyphs from a fallback font (Chinese, Japanese, Korean) stand taller than the font's own line.
            int tallest = size.height();
            for (int i = 0; i < combo->count(); ++i)
                tallest = std::max(
                    tallest, combo->fontMetrics().size(Qt::TextShowMnemonic, combo->itemText(i)).height());
            result.rheight() += tallest - size.height();
        }
        return result.expandedTo(QSize(target, target));
    case CT_PushButton:
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_LineEdit:
    case CT_SpinBox:
    case CT_ToolButton:
    case CT_TabBarTab:
    case CT_ItemViewItem:
    case CT_Slider:
    case CT_ScrollBar:
        return result.expandedTo(QSize(target, target));
    default:
        return result;
    }
}

QRect TargetStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // A check box or radio button takes a click anywhere on it, not only on its box and caption.
    if ((element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect) && option != nullptr)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

int TargetStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    // The boxes grow with the target, so that the box a user aims at is not a speck inside a large control.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return std::max(base, target / 2);
    // The handle is what a pointer takes hold of: a whole target, as the groove it runs in is high.
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_SliderControlThickness:
        return std::max(base, target);
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return std::max(base, target);
    default:
        return base;
    }
}

int TargetStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    // An underline under one letter of Arabic breaks the word's joined letters apart where it stands; the
    // mnemonic keys still work, they are only not drawn.
    if (hint == SH_UnderlineShortcut && QLocale().script() == QLocale::ArabicScript)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

int CurrentTargetPx()
{
    const auto* style = qobject_cast<const TargetStyle*>(QApplication::style());
    return style != nullptr ? style->Target() : NormalTargetPx;
}

void ApplyTargetSize(int targetPx)
{
    if (const auto* style = qobject_cast<const TargetStyle*>(QApplication::style());
        style != nullptr && style->Target() == targetPx)
        return;
    // Setting the style polishes every widget again; their layouts take the new sizes at once.
    QApplication::setStyle(new TargetStyle(targetPx));
}

} // namespace platform::qt
