#include "NewsWindowOwner.h"

namespace tessaly {

NewsWindowOwner::NewsWindowOwner(std::function<NewsIdentity()> identity, platform::SettingsStore& store,
                                 const platform::Monitors& monitors, platform::MessageTarget& mainWindow,
                                 QWidget* owner)
    : identity(std::move(identity)), store(store), monitors(monitors), mainWindow(mainWindow), owner(owner)
{}

NewsWindowOwner::~NewsWindowOwner()
{
    delete window.data();
}

void NewsWindowOwner::OpenNewsWindow()
{
    // A window that has closed but whose UM_CLOSE_NEWS is still on its way is not brought back.
    if (window && window->IsClosing())
        OnCloseNews();
    if (window) {
        window->Refresh();
    } else {
        window = new CNewsDlg(identity, store, monitors, mainWindow, owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void NewsWindowOwner::OnCloseNews()
{
    delete window.data();
}

} // namespace tessaly
