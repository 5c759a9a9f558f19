#include "CAboutDlg.h"

#include "Artwork.h"
#include "CHyperLink.h"
#include "DialogUnits.h"
#include "StringTable.h"

#include <QLabel>
#include <QPushButton>

namespace tessaly {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Tessaly"));
    const QRect client = DialogRect(0, 0, 217, 62);
    setFixedSize(client.size());

    auto* icon = new QLabel(this);
    icon->setGeometry(DialogRect(11, 17, 20, 20));
    icon->setPixmap(ApplicationIcon().pixmap(32, 32));

    versionLabel = new QLabel(VersionText(), this);
    versionLabel->setObjectName(QStringLiteral("control1085"));
    versionLabel->setGeometry(DialogRect(40, 10, 119, 8));

    link = new CHyperLink(this);
    link->setObjectName(QStringLiteral("control1110"));
    link->setGeometry(DialogRect(40, 25, 119, 8));
    link->setText(QString::fromLatin1(WebAddress));
    link->SetAddress(QString::fromLatin1(WebAddress));
    link->Prepare();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(DialogRect(178, 7, 32, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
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
