#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class QPushButton;
class QTabWidget;

namespace tessaly {

class CClickingPropertyPage;
class CCursorBehaviorPropPage;
class CCursorGravityPropPage;
class CCursorPropertyPage;
class CSettingsPage;
class CSetupPropertyPage;
class CTrackingPropertyPage;
class SettingsSheetHost;

// The settings sheet "Tessaly Settings": six pages (Setup, Movement, Clicking, Behavior, Gravity, Tracking)
// that change the live settings as the user works, and only a "&Close" button. Run modally by the main
// window, which gives it the host its pages work through. Window thread only.
class CTessalyPropertySheet final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PageCount = 6;

    CTessalyPropertySheet(SettingsSheetHost& host, QWidget* parent);
    // A sheet without a main window to edit: six empty pages.
    explicit CTessalyPropertySheet(QWidget* parent);
    ~CTessalyPropertySheet() override;

    void SetActivePage(int index);
    int GetActiveIndex() const;
    QString PageTitle(int index) const;
    QTabWidget* Pages() const { return pages; }
    QPushButton* CloseButton() const { return closeButton; }

    // The sibling query: every page whose window exists answers it (SiblingRefreshCode reloads them all).
    void QuerySiblings(std::uintptr_t code, std::intptr_t lParam);
    // The page at index; null on a sheet without a host.
    CSettingsPage* Page(int index) const
    {
        return index >= 0 && index < PageCount ? settingsPages[index] : nullptr;
    }
    CSetupPropertyPage* SetupPage() const;
    CCursorPropertyPage* MovementPage() const;
    CClickingPropertyPage* ClickingPage() const;
    CCursorBehaviorPropPage* BehaviorPage() const;
    CCursorGravityPropPage* GravityPage() const;
    CTrackingPropertyPage* TrackingPage() const;

protected:
    // Enter does not close the sheet; only "&Close", Esc and the close box do.
    void accept() override {}

private:
    QTabWidget* MakePages();
    void AddCloseButton();

    QTabWidget* pages = nullptr;
    QPushButton* closeButton = nullptr;
    std::array<CSettingsPage*, PageCount> settingsPages{};
};

} // namespace tessaly
