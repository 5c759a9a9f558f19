#include "CNewProfileDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

CNewProfileDlg::CNewProfileDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("New Profile"));
    auto* prompt = new QLabel(tr("Enter a name for the profile."), this);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("control1066"));
    edit->setAccessibleName(tr("Profile name"));
    prompt->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    okButton->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        name = text;
        okButton->setEnabled(!name.isEmpty());
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(edit);
    layout->addWidget(buttons);
}

} // namespace tessaly
