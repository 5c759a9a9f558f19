#pragma once

#include "CSettingsPage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;

namespace tessaly {

class RunningProgram;
class SettingsSheetHost;

// The "Clicking" page: the three click hot keys with their Enable and Sticky boxes, what the camera's two
// ability switches do, and the dwell toolbar, double-click assist and speech options. Every change acts on
// the running program at once. Window thread.
class CClickingPropertyPage final : public CSettingsPage
{
    Q_OBJECT
public:
    // Below the speech box, in every language but English: the spoken commands stay English.
    static constexpr int SpeechLanguageId = 1204;

    explicit CClickingPropertyPage(SettingsSheetHost& host, QWidget* parent = nullptr);

    void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) override;

protected:
    void OnInitDialog() override;

private:
    void HotKeyBoxes();
    void KeyTexts();
    void FillSwitchLists();
    void SwitchSelections();
    void OptionBoxes();
    void OnDwellToolbar();
    void OnSpeech();
    void OnChange(int slot);
    QComboBox* AddSwitchRow(QWidget* group, QGridLayout* grid, int row, int labelId, const QString& label,
                            int listId, int stickyId, const QString& listName, const QString& stickyName);

    SettingsSheetHost& host;
    RunningProgram& program;
    QCheckBox* enables[3] = {};
    QCheckBox* stickies[3] = {};
    QLabel* keyTexts[3] = {};
    QComboBox* switchOne = nullptr;
    QComboBox* switchTwo = nullptr;
    QCheckBox* stickyOne = nullptr;
    QCheckBox* stickyTwo = nullptr;
    QCheckBox* dwellToolbar = nullptr;
    QCheckBox* doubleClickAssist = nullptr;
    QCheckBox* speech = nullptr;
};

} // namespace tessaly
