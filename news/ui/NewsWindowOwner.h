#pragma once

#include "CNewsDlg.h"

#include <QPointer>

#include <functional>

namespace tessaly {

// The main window's one news window: "Ne&ws..." and the Yes to the news question open it, or reload it
// when it is open; UM_CLOSE_NEWS ends it. Window thread only.
class NewsWindowOwner
{
public:
    NewsWindowOwner(std::function<NewsIdentity()> identity, platform::SettingsStore& store,
                    const platform::Monitors& monitors, platform::MessageTarget& mainWindow,
                    QWidget* owner = nullptr);
    ~NewsWindowOwner();
    NewsWindowOwner(const NewsWindowOwner&) = delete;
    NewsWindowOwner& operator=(const NewsWindowOwner&) = delete;

    // Creates and shows the window, or refreshes and shows the open one.
    void OpenNewsWindow();
    // The main window's handling of UM_CLOSE_NEWS: the window is deleted.
    void OnCloseNews();
    // The open window; null when there is none.
    CNewsDlg* NewsWindow() const { return window.data(); }

private:
    std::function<NewsIdentity()> identity;
    platform::SettingsStore& store;
    const platform::Monitors& monitors;
    platform::MessageTarget& mainWindow;
    QWidget* owner;
    // Guarded: the owner widget deletes its children when it goes first.
    QPointer<CNewsDlg> window;
};

} // namespace tessaly
