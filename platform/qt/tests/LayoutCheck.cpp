#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>

namespace platform::qt::test {

namespace {

constexpr QSize SmallestScreen(1280, 720);

QString Describe(const QWidget* widget)
{
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        text = box->title();
    if (text.isEmpty())
        text = widget->accessibleName();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text);
    return name;
}

// The room a caption needs in the widget's own font: the longest line, a mnemonic's "&" not counted.
QSize TextSize(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

class Checker
{
public:
    Checker(LayoutReport& report, int target) : report(report), target(target) {}

    // A place that takes a click; a whole control also needs a name that says what it is.
    void Target(const QWidget* widget, const QRect& hit, const QString& what = {})
    {
        ++report.controls;
        if (what.isEmpty())
            Name(widget);
        if (hit.width() < target || hit.height() < target)
            Fault(widget, QStringLiteral("%1clickable area %2 is under %3x%3")
                              .arg(what.isEmpty() ? QString() : what + QStringLiteral(": "))
                              .arg(SizeText(hit.size()))
                              .arg(target));
    }

    // The name a screen reader says for the control: its caption, its buddy label's or the one set for it.
    // One without a letter or digit ("<", "...") says nothing of what the control does.
    void Name(const QWidget* widget)
    {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
        const QString name =
            accessible != nullptr ? accessible->text(QAccessible::Name).trimmed() : QString();
        if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            Fault(widget, name.isEmpty()
                              ? QStringLiteral("has no accessible name")
                              : QStringLiteral("accessible name \"%1\" does not say what it does").arg(name));
    }

    void Caption(const QWidget* widget, const QString& text, const QSize& room, const QString& what = {})
    {
        if (text.isEmpty())
            return;
        const QSize needed = TextSize(widget, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            Fault(widget, QStringLiteral("%1caption needs %2, has %3")
                              .arg(what.isEmpty() ? QString() : what + QStringLiteral(": "))
                              .arg(SizeText(needed))
                              .arg(SizeText(room)));
    }

    void Fault(const QWidget* widget, const QString& fault)
    {
        report.faults.push_back(Describe(widget) + QStringLiteral(": ") + fault);
    }

    void Widget(QWidget* widget)
    {
        QStyle* style = widget->style();
        if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            const QStyleOptionButton option = ButtonOption(check);
            Target(widget, style->subElementRect(QStyle::SE_CheckBoxClickRect, &option, widget));
            Caption(widget, check->text(),
                    style->subElementRect(QStyle::SE_CheckBoxContents, &option, widget).size());
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            const QStyleOptionButton option = ButtonOption(radio);
            Target(widget, style->subElementRect(QStyle::SE_RadioButtonClickRect, &option, widget));
            Caption(widget, radio->text(),
                    style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).size());
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            const QStyleOptionButton option = ButtonOption(push);
            Target(widget, push->rect());
            QSize room = style->subElementRect(QStyle::SE_PushButtonContents, &option, widget).size();
            if (!push->icon().isNull())
                room.rwidth() -= push->iconSize().width() + 4;
            Caption(widget, push->text(), room);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Target(widget, button->rect());
            Caption(widget, button->text(), button->contentsRect().size());
        } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
            Target(widget, widget->rect());
            // The handle is what a pointer takes hold of to drag.
            QStyleOptionSlider option;
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.sliderValue = slider->value();
            option.tickPosition = slider->tickPosition();
            option.subControls = QStyle::SC_SliderHandle;
            Target(widget, style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider),
                   QStringLiteral("handle"));
        } else if (qobject_cast<QAbstractSlider*>(widget) != nullptr ||
                   qobject_cast<QAbstractSpinBox*>(widget) != nullptr) {
            Target(widget, widget->rect());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            Target(widget, combo->rect());
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            const QSize room =
                style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                    .size();
            for (int i = 0; i < combo->count(); ++i)
                Caption(widget, combo->itemText(i), room, QStringLiteral("item %1").arg(i));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // The edit field of a combo box or spin box is measured as that control.
            if (qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr &&
                qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
                Target(widget, edit->rect());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            TabBar(tabs);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            ItemView(view);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            Label(label);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            GroupBox(group);
        }
    }

    void TabBar(QTabBar* tabs)
    {
        const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            const QString what = QStringLiteral("tab %1").arg(i);
            Target(tabs, tab, what);
            if (!tabs->rect().contains(tab))
                Fault(tabs, what + QStringLiteral(" is not wholly shown"));
            Caption(tabs, tabs->tabText(i), tab.size() - QSize(space, 0), what);
        }
    }

    void ItemView(QAbstractItemView* view)
    {
        const QAbstractItemModel* model = view->model();
        if (model == nullptr)
            return;
        const QRect shown = view->viewport()->rect();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            const QRect item = view->visualRect(index);
            if (!item.intersects(shown))
                continue;
            const QString what = QStringLiteral("row %1").arg(row);
            Target(view, item, what);
            Caption(view, index.data().toString(), item.size(), what);
        }
    }

    void Label(QLabel* label)
    {
        // A label with the hand cursor is a link: a target like any button.
        if (label->cursor().shape() == Qt::PointingHandCursor)
            Target(label, label->rect());
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        const QRect room = label->contentsRect();
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
            // The text is laid out in the label's width; it must fit in its height.
            const int needed = label->heightForWidth(room.width() + label->contentsMargins().left() +
                                                     label->contentsMargins().right());
            if (needed > label->height())
                Fault(label,
                      QStringLiteral("text needs %1 pixels high, has %2").arg(needed).arg(label->height()));
            return;
        }
        Caption(label, label->text(), room.size());
    }

    void GroupBox(QGroupBox* group)
    {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (!group->title().isEmpty() && (title.right() >= group->width() || title.left() < 0))
            Fault(group,
                  QStringLiteral("title %1 wide does not fit in %2").arg(title.width()).arg(group->width()));
        // The controls in the box stay clear of its title.
        for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !group->title().isEmpty() && child->geometry().intersects(title))
                Fault(child, QStringLiteral("covers the title of its group \"%1\"").arg(group->title()));
    }

    // No two visible sibling widgets share a pixel (Qt's own inner parts of a control aside).
    void Siblings(QWidget* parent)
    {
        if (qobject_cast<QAbstractScrollArea*>(parent) != nullptr ||
            qobject_cast<QComboBox*>(parent) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(parent) != nullptr || qobject_cast<QTabBar*>(parent) != nullptr)
            return;
        QList<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow() &&
                !child->objectName().startsWith(QLatin1String("qt_")))
                shown.push_back(child);
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    Fault(shown[i], QStringLiteral("overlaps %1").arg(Describe(shown[j])));
    }

private:
    LayoutReport& report;
    int target;
};

} // namespace

LayoutReport CheckWindow(const QString& name, QWidget* window, int targetPx)
{
    LayoutReport report{name, 0, {}, {}};
    Checker checker(report, targetPx);
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Another window (a dialog parented here) is checked on its own; hidden ones are not there.
        if (!widget->isVisible() || (widget != window && widget->isWindow()))
            continue;
        if (widget != window && widget->window() != window)
            continue;
        checker.Widget(widget);
        checker.Siblings(widget);
    }
    return report;
}

LayoutReport CheckMenu(const QString& name, QMenu* menu, int targetPx)
{
    LayoutReport report{name, 0, {}, {}};
    Checker checker(report, targetPx);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        checker.Target(menu, menu->actionGeometry(action), QStringLiteral("item \"%1\"").arg(action->text()));
    }
    return report;
}

void Settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void Report(const LayoutReport& report, QSize size, QStringList& faults)
{
    std::printf("  %-26s %3d controls checked, %dx%d\n", qPrintable(report.window), report.controls,
                size.width(), size.height());
    for (const QString& fault : report.faults)
        faults.push_back(report.window + QStringLiteral(": ") + fault);
}

LayoutReport CheckComboList(const QString& name, QComboBox* combo, int targetPx)
{
    LayoutReport report{name, 0, {}, {}};
    Checker checker(report, targetPx);
    combo->showPopup();
    Settle();
    checker.ItemView(combo->view());
    report.size = combo->view()->window()->size();
    combo->hidePopup();
    Settle();
    return report;
}

void ShowAndCheck(const QString& name, QWidget& window, int targetPx, QStringList& faults)
{
    window.show();
    // Laid out and painted as on the screen before it is measured.
    Settle();
    LayoutReport report = CheckWindow(name, &window, targetPx);
    // The smallest screen the windows are made for, in logical pixels: 1920x1080 at a scale of 1.5, or
    // 2560x1440 at 2. A window taller or wider than it would hide controls past the screen's edge.
    if (window.width() > SmallestScreen.width() || window.height() > SmallestScreen.height())
        report.faults.push_back(QStringLiteral("%1x%2 does not fit a screen of %3x%4")
                                    .arg(window.width())
                                    .arg(window.height())
                                    .arg(SmallestScreen.width())
                                    .arg(SmallestScreen.height()));
    Report(report, window.size(), faults);
    for (QComboBox* combo : window.findChildren<QComboBox*>())
        if (combo->isVisible() && combo->isEnabled() && combo->count() > 0) {
            const LayoutReport list =
                CheckComboList(name + QStringLiteral(", list ") + combo->objectName(), combo, targetPx);
            Report(list, list.size, faults);
        }
}

} // namespace platform::qt::test
