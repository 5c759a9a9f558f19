#include "CSettingsPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace tessaly {

CSettingsPage::CSettingsPage(const QString& title, QWidget* parent) : QWidget(parent), title(title)
{
    setObjectName(title);
    setMinimumSize(PageRect(0, 0, 284, 190).size());
}

void CSettingsPage::EnsureCreated()
{
    if (created)
        return;
    created = true;
    OnInitDialog();
    FitCaptions();
}

void CSettingsPage::FitCaptions()
{
    // The pages are laid out in the units of the dialog font they were made for; a caption that is wider in
    // this desktop's font is set a little smaller rather than cut off or run into its neighbour.
    const auto fit = [](QWidget* control) {
        QFont font = control->font();
        while (control->sizeHint().width() > control->width() && font.pointSizeF() > 6.0) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            control->setFont(font);
        }
    };
    for (QLabel* label : findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->pixmap().isNull())
            fit(label);
    // Push buttons have room around their captions already.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() &&
            (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)))
            fit(button);
}

void CSettingsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    EnsureCreated();
    OnSetActive();
}

} // namespace tessaly
