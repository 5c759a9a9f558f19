#pragma once

#include <QDialog>

#include <memory>

namespace platform {
class MessageTarget;
class Monitors;
class SettingsStore;
} // namespace platform

namespace tessaly::test {

// The news window on the plain page view, its news server pointed where none answers.
std::unique_ptr<QDialog> MakeNewsWindowForLayout(platform::SettingsStore& store, const platform::Monitors& monitors,
                                                 platform::MessageTarget& mainWindow);

} // namespace tessaly::test
