#include "CSettingsPage.h"

namespace tessaly {

CSettingsPage::CSettingsPage(const QString& name, const QString& title, QWidget* parent)
    : QWidget(parent), title(title)
{
    setObjectName(name);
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
