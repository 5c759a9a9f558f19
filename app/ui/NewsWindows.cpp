#include "NewsWindows.h"

#include "NewsWindowOwner.h"

namespace tessaly {

NewsWindows::NewsWindows(std::function<NewsIdentity()> identity, platform::SettingsStore& store,
                         const platform::Monitors& monitors, platform::MessageTarget& mainWindow,
                         QWidget* parent)
    : owner(std::make_unique<NewsWindowOwner>(std::move(identity), store, monitors, mainWindow, parent))
{}

NewsWindows::~NewsWindows() = default;

void NewsWindows::Open()
{
    owner->OpenNewsWindow();
}

void NewsWindows::Close()
{
    owner->OnCloseNews();
}

} // namespace tessaly
