#include "CTessalyPropertySheet.h"

#include "StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tessaly {

namespace {

constexpr const char* PageTitles[CTessalyPropertySheet::PageCount] = {"Setup",    "Movement", "Clicking",
                                                                      "Behavior", "Gravity",  "Tracking"};

} // namespace

CTessalyPropertySheet::CTessalyPropertySheet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(StringTable::Text(IDS_SETTINGS_CAPTION)));
    pages = new QTabWidget(this);
    for (const char* title : PageTitles) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(title));
        page->setMinimumSize(360, 260);
        pages->addTab(page, QString::fromLatin1(title));
    }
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

} // namespace tessaly
