#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace platform {
class MessageTarget;
class Monitors;
class SettingsStore;
} // namespace platform

namespace tessaly {

class NewsWindowOwner;
struct NewsIdentity;

// The main window's one news window, behind a header without Qt's keywords: the news window's own header
// uses them, the main window's settings records use their names. Window thread only.
class NewsWindows
{
public:
    NewsWindows(std::function<NewsIdentity()> identity, platform::SettingsStore& store,
                const platform::Monitors& monitors, platform::MessageTarget& mainWindow, QWidget* owner);
    ~NewsWindows();
    NewsWindows(const NewsWindows&) = delete;
    NewsWindows& operator=(const NewsWindows&) = delete;

    void Open();
    void Close();
    NewsWindowOwner& Owner() { return *owner; }

private:
    std::unique_ptr<NewsWindowOwner> owner;
};

} // namespace tessaly
