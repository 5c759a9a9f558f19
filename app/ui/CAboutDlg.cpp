#include "CAboutDlg.h"

#include "Artwork.h"
#include "CHyperLink.h"
#include "StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tessaly {

CAboutDlg::CAboutDlg(QWidget* parent, const QString& helpPage, std::function<void()> openHelp)
    : QDialog(parent)
{
    setWindowTitle(tr("About Tessaly"));

    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    versionLabel = new QLabel(VersionText(), this);
    versionLabel->setObjectName(QStringLiteral("control1085"));

    link = new CHyperLink(this);
    link->setObjectName(QStringLiteral("control1110"));
    link->setText(tr(LinkText));
    link->setAccessibleDescription(tr("Opens the help that comes with Tessaly"));
    link->SetAddress(QUrl::fromLocalFile(helpPage).toString());
    // The help needs no browser: where none can be launched it comes up in a window of its own.
    link->SetOpener([openHelp = std::move(openHelp)](const QString&) {
        if (openHelp)
            openHelp();
        return 33;
    });
    link->Prepare();

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(versionLabel);
    texts->addWidget(link);
    texts->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addLayout(texts, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString CAboutDlg::VersionText()
{
    const std::string text = StringTable::Format(AFX_IDS_APP_TITLE) + " " +
                             std::string(StringTable::Text(IDS_VERSION)) + " " +
                             std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "  " +
                             std::string(StringTable::Text(IDS_BUILD)) + " " + std::to_string(BuildNumber);
    return QString::fromStdString(text);
}

} // namespace tessaly
