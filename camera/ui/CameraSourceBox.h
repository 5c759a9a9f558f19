#pragma once

#include "platform/CameraSources.h"

#include <QComboBox>

#include <functional>
#include <vector>

namespace tessaly {

class RunningProgram;

// The Tracking page's camera list: every source the desktop offers with the one in use selected, filled
// again each time it opens, so that a camera plugged in meanwhile is there. Choosing an entry replaces the
// camera at once. Window thread.
class CameraSourceBox final : public QComboBox
{
    Q_OBJECT
public:
    explicit CameraSourceBox(QWidget* parent = nullptr);

    // The program whose camera the list chooses; the list is filled from its sources.
    void SetProgram(RunningProgram& program);
    void Fill();
    // The values of the entries, in the list's order.
    const std::vector<std::string>& Values() const { return values; }
    // Asks for the file of a source that needs one (a recorded session); empty when the user cancels.
    // A file dialog unless replaced.
    std::function<QString()> chooseFile;

protected:
    void showPopup() override;

private:
    void OnActivated(int index);

    RunningProgram* program = nullptr;
    std::vector<platform::CameraSourceOffer> offers;
    std::vector<std::string> values;
};

} // namespace tessaly
