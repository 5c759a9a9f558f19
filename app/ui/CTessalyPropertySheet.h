#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace tessaly {

// The settings sheet "Tessaly Settings": six pages (Setup, Movement, Clicking, Behavior, Gravity, Tracking)
// that change the live settings as the user works, and only a "&Close" button. Run modally by the main
// window; the pages are placeholders until they are built. Window thread only.
class CTessalyPropertySheet final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PageCount = 6;

    explicit CTessalyPropertySheet(QWidget* parent);

    void SetActivePage(int index);
    int GetActiveIndex() const;
    QString PageTitle(int index) const;
    QTabWidget* Pages() const { return pages; }
    QPushButton* CloseButton() const { return closeButton; }

protected:
    // Enter does not close the sheet; only "&Close", Esc and the close box do.
    void accept() override {}

private:
    QTabWidget* pages = nullptr;
    QPushButton* closeButton = nullptr;
};

} // namespace tessaly
