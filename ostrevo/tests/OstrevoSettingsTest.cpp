#include "OstrevoSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// An in-memory store that keeps the order of writes.
class MemoryStore final : public platform::SettingsStore
{
public:
    int GetInt(const std::string& section, const std::string& name, int defaultValue) const override
    {
        const auto found = values.find(section + "/" + name);
        return found != values.end() ? found->second : defaultValue;
    }
    std::string GetString(const std::string&, const std::string&,
                          const std::string& defaultValue) const override
    {
        return defaultValue;
    }
    bool SetInt(const std::string& section, const std::string& name, int value) override
    {
        values[section + "/" + name] = value;
        written.push_back(name);
        return true;
    }
    bool SetString(const std::string&, const std::string&, const std::string&) override { return false; }

    std::map<std::string, int> values;
    std::vector<std::string> written;
};

TEST(OstrevoSettings, FreshAccountGetsTheDefaults)
{
    const MemoryStore store;
    const ostrevo::OstrevoSettings read = ostrevo::ReadSettings(store, true);
    EXPECT_EQ(read, ostrevo::OstrevoSettings{});
    EXPECT_EQ(read.appSize, 1);
    EXPECT_EQ(read.saveX, 355);
    EXPECT_EQ(read.saveY, 0);
    EXPECT_EQ(read.doSound, 1);
    EXPECT_EQ(read.defaultAction, 1);
    EXPECT_EQ(read.clickTime, 10);
    EXPECT_EQ(read.moveLimit, 5);
    EXPECT_EQ(read.largeTargets, 0);
    EXPECT_EQ(read.dwellRing, 1);
}

TEST(OstrevoSettings, StoredValuesOutOfRangeAreBroughtIntoRange)
{
    struct Case
    {
        const char* name;
        int stored;
        int ostrevo::OstrevoSettings::*field;
        int expected;
    };
    using S = ostrevo::OstrevoSettings;
    const Case cases[] = {
        {"AppSize", 0, &S::appSize, 1},
        {"AppSize", 9, &S::appSize, 3},
        {"FloatMode", -1, &S::floatMode, 0},
        {"FloatMode", 3, &S::floatMode, 2},
        {"ClickTime", 0, &S::clickTime, 1},
        {"ClickTime", -5, &S::clickTime, 1},
        {"ClickTime", 500, &S::clickTime, 50},
        {"MoveLimit", 0, &S::moveLimit, 2},
        {"MoveLimit", 99, &S::moveLimit, 20},
        {"DefaultAction", 0, &S::defaultAction, 1},
        {"DefaultAction", 7, &S::defaultAction, 1},
        {"DefaultAction", 4, &S::defaultAction, 4},
        {"DoSound", 5, &S::doSound, 1},
        {"LargeTargets", 7, &S::largeTargets, 1},
        {"DwellRing", -1, &S::dwellRing, 1},
        {"SaveX", -3000, &S::saveX, -3000},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.values[std::string(ostrevo::SettingsSection) + "/" + c.name] = c.stored;
        EXPECT_EQ(ostrevo::ReadSettings(store, true).*c.field, c.expected) << c.name << " " << c.stored;
    }
}

TEST(OstrevoSettings, SynthesizedClickingIsReadAsOffWhereThePlatformHasNone)
{
    MemoryStore store;
    store.values[std::string(ostrevo::SettingsSection) + "/ClickingType2KXP"] = 1;
    EXPECT_EQ(ostrevo::ReadSettings(store, false).clickingType2KXP, 0);
    EXPECT_EQ(ostrevo::ReadSettings(store, true).clickingType2KXP, 1);
}

TEST(OstrevoSettings, WritesAllInTheirOrderAndReadsThemBack)
{
    MemoryStore store;
    const ostrevo::OstrevoSettings settings{3, 0, 25, 12, -40, 700, 2, 1, 4, 1, 0};
    ASSERT_TRUE(ostrevo::WriteSettings(store, settings));
    EXPECT_EQ(store.written, (std::vector<std::string>{"DoSound", "ClickTime", "MoveLimit", "SaveX", "SaveY",
                                                       "DefaultAction", "AppSize", "FloatMode",
                                                       "ClickingType2KXP", "LargeTargets", "DwellRing"}));
    EXPECT_EQ(ostrevo::ReadSettings(store, true), settings);
}

} // namespace
