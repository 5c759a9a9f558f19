#include "CTessalyPropertySheet.h"

#include "CClickingPropertyPage.h"
#include "CCursorBehaviorPropPage.h"
#include "CCursorGravityPropPage.h"
#include "CCursorPropertyPage.h"
#include "CSetupPropertyPage.h"
#include "CTrackingPropertyPage.h"
#include "StringTable.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaly {

namespace {

constexpr const char* PageTitles[CTessalyPropertySheet::PageCount] = {
    QT_TRANSLATE_NOOP("CTessalyPropertySheet", "Setup"),
    QT_TRANSLATE_NOOP("CTessalyPropertySheet", "Movement"),
    QT_TRANSLATE_NOOP("CTessalyPropertySheet", "Clicking"),
    QT_TRANSLATE_NOOP("CTessalyPropertySheet", "Behavior"),
    QT_TRANSLATE_NOOP("CTessalyPropertySheet", "Gravity"),
    QT_TRANSLATE_NOOP("CTessalyPropertySheet", "Tracking")};

} // namespace

CTessalyPropertySheet::CTessalyPropertySheet(SettingsSheetHost& host, QWidget* parent) : QDialog(parent)
{
    pages = MakePages();
    const auto refresh = [this] { QuerySiblings(SiblingRefreshCode, 0); };
    settingsPages = {new CSetupPropertyPage(host, refresh), new CCursorPropertyPage(host),
                     new CClickingPropertyPage(host),       new CCursorBehaviorPropPage(host),
                     new CCursorGravityPropPage(host),      new CTrackingPropertyPage(host)};
    for (CSettingsPage* page : settingsPages)
        pages->addTab(page, page->Title());
    AddCloseButton();
}

CTessalyPropertySheet::CTessalyPropertySheet(QWidget* parent) : QDialog(parent)
{
    pages = MakePages();
    for (const char* title : PageTitles) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(title));
        page->setMinimumSize(360, 260);
        pages->addTab(page, QCoreApplication::translate("CTessalyPropertySheet", title));
    }
    AddCloseButton();
}

CTessalyPropertySheet::~CTessalyPropertySheet() = default;

QTabWidget* CTessalyPropertySheet::MakePages()
{
    auto* tabs = new QTabWidget(this);
    // Every tab shows its whole title: the sheet is made wide enough, rather than hiding tabs behind small
    // scroll arrows.
    tabs->tabBar()->setUsesScrollButtons(false);
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    tabs->tabBar()->setExpanding(false);
    return tabs;
}

void CTessalyPropertySheet::AddCloseButton()
{
    setWindowTitle(QString::fromUtf8(StringTable::Text(IDS_SETTINGS_CAPTION)));
    closeButton = new QPushButton(QString::fromUtf8(StringTable::Text(IDS_CLOSE)), this);
    closeButton->setObjectName(QStringLiteral("control2"));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void CTessalyPropertySheet::SetActivePage(int index)
{
    pages->setCurrentIndex(index);
}

int CTessalyPropertySheet::GetActiveIndex() const
{
    return pages->currentIndex();
}

QString CTessalyPropertySheet::PageTitle(int index) const
{
    return pages->tabText(index);
}

void CTessalyPropertySheet::QuerySiblings(std::uintptr_t code, std::intptr_t lParam)
{
    for (CSettingsPage* page : settingsPages) {
        if (page != nullptr && page->IsCreated())
            page->OnQuerySiblings(code, lParam);
    }
}

template <class T> static T* As(CSettingsPage* page)
{
    return dynamic_cast<T*>(page);
}

CSetupPropertyPage* CTessalyPropertySheet::SetupPage() const
{
    return As<CSetupPropertyPage>(settingsPages[0]);
}

CCursorPropertyPage* CTessalyPropertySheet::MovementPage() const
{
    return As<CCursorPropertyPage>(settingsPages[1]);
}

CClickingPropertyPage* CTessalyPropertySheet::ClickingPage() const
{
    return As<CClickingPropertyPage>(settingsPages[2]);
}

CCursorBehaviorPropPage* CTessalyPropertySheet::BehaviorPage() const
{
    return As<CCursorBehaviorPropPage>(settingsPages[3]);
}

CCursorGravityPropPage* CTessalyPropertySheet::GravityPage() const
{
    return As<CCursorGravityPropPage>(settingsPages[4]);
}

CTrackingPropertyPage* CTessalyPropertySheet::TrackingPage() const
{
    return As<CTrackingPropertyPage>(settingsPages[5]);
}

} // namespace tessaly
