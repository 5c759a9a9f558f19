#pragma once

#include "CTessalyDlg.h"
#include "platform/NullServices.h"

#include "AtomicFile.h"
#include "EventLog.h"
#include "SimCamera.h"
#include "SimClock.h"
#include "SimDesktop.h"

#include <QString>

#include <memory>
#include <sstream>
#include <vector>

namespace tessaly::test {

// A main window on the simulated clock, desktop and camera, with every message box recorded and answered.
struct Harness
{
    explicit Harness(SetupOptions setup = {}, bool cameraAttached = true, DiskWriter* disk = nullptr)
    {
        auto camera = std::make_unique<platform::sim::SimCamera>(log);
        if (cameraAttached)
            camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        window = std::make_unique<CTessalyDlg>(
            DesktopServices{clock, desktop, cursors, accessibility, nullptr, disk}, std::move(camera), setup);
        window->SetMessageBoxHandler([this](int id, const QString& text, MessageButtons, MessageIcon) {
            boxes.push_back(id);
            texts.push_back(text);
            return answer;
        });
    }
    ~Harness()
    {
        window.reset();
        log.Close();
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock{scheduler};
    std::ostringstream events;
    platform::sim::EventLog log{events, scheduler};
    platform::sim::SimDesktop desktop{log, 1280, 1024};
    platform::PlainCursors cursors;
    platform::NoAccessibility accessibility;
    std::vector<int> boxes;
    std::vector<QString> texts;
    MessageAnswer answer = MessageAnswer::No;
    std::unique_ptr<CTessalyDlg> window;
};

} // namespace tessaly::test
