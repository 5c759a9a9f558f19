#include "CSettingsPage.h"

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
}

void CSettingsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    EnsureCreated();
    OnSetActive();
}

} // namespace tessaly
