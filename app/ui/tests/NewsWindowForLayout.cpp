// The news window for the layout test, in a file of its own: the window's header uses Qt's keywords,
// which the settings records' field names rule out elsewhere in the test.
#include "NewsWindowForLayout.h"

#include "CNewsDlg.h"
#include "NewsQuery.h"

#include "platform/SettingsStore.h"

namespace tessaly::test {

std::unique_ptr<QDialog> MakeNewsWindowForLayout(platform::SettingsStore& store,
                                                 const platform::Monitors& monitors,
                                                 platform::MessageTarget& mainWindow)
{
    // A news server that is not there: the window shows its default page at once.
    store.SetString(NewsSection, NewsServerHostName, "127.0.0.1");
    store.SetInt(NewsSection, NewsServerPortName, 1);
    store.SetInt(NewsSection, NewsTimeoutMsName, 200);
    return std::make_unique<CNewsDlg>(nullptr, store, monitors, mainWindow, nullptr);
}

} // namespace tessaly::test
