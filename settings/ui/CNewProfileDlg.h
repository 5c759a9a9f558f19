#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace tessaly {

// "New Profile": asks for a profile name; OK is enabled exactly while the name is not empty (the name is
// neither trimmed nor checked here: the save reports names that cannot be files). Window thread.
class CNewProfileDlg final : public QDialog
{
    Q_OBJECT
public:
    explicit CNewProfileDlg(QWidget* parent = nullptr);

    const QString& Name() const { return name; }
    QLineEdit* NameEdit() const { return edit; }
    QPushButton* OkButton() const { return okButton; }

private:
    QString name;
    QLineEdit* edit = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace tessaly
