#pragma once

#include "CSettingsPage.h"
#include "SetupPageCore.h"

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tessaly {

class SettingsSheetHost;

// The "Setup" page: start-up options, language, the profile list with New, Load, Save, Delete and
// Defaults, About and News. Its behaviour is SetupPageCore's; this page shows that state and forwards the
// controls' events. Window thread.
class CSetupPropertyPage final : public CSettingsPage
{
    Q_OBJECT
public:
    // The "Large targets" box, which has no id of its own in the page's template.
    static constexpr int LargeTargetsId = 1170;
    static constexpr int LogoHeightPx = 24;
    // The note that says why there are no news checks (no news server is configured).
    static constexpr int NoNewsServerId = 1196;
    // The label that says how this run moves the pointer and reads the keys.
    static constexpr int InputBackendId = 1197;
    // "Pointing Test...", which opens the pointing test's window.
    static constexpr int PointingTestId = 1198;

    // refreshSiblings sends the sheet's sibling query with SiblingRefreshCode.
    CSetupPropertyPage(SettingsSheetHost& host, std::function<void()> refreshSiblings,
                       QWidget* parent = nullptr);

    void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) override;
    SetupPageCore& Core() { return core; }
    // The name the new-profile dialog asks for; the default runs the dialog. None means Cancel.
    void SetNameAsker(std::function<std::optional<std::string>()> asker) { askName = std::move(asker); }

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Shows the core's state in the controls.
    void ShowState();
    void OnNew();
    void OnNews();

    SettingsSheetHost& host;
    SetupPageCore core;
    std::function<std::optional<std::string>()> askName;

    QCheckBox* runAtStartup = nullptr;
    QCheckBox* runMinimized = nullptr;
    QCheckBox* closeToTray = nullptr;
    QCheckBox* useMiniPanel = nullptr;
    QCheckBox* periodicNews = nullptr;
    QCheckBox* largeTargets = nullptr;
    QComboBox* language = nullptr;
    QLabel* currentProfile = nullptr;
    QListWidget* profiles = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* newsButton = nullptr;
    QLabel* noNewsServer = nullptr;
    QLabel* inputBackend = nullptr;
    QWidget* logo = nullptr;
};

} // namespace tessaly
