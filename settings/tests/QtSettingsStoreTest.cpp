#include "QtSettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace tessaly {
namespace {

TEST(QtSettingsStore, KeepsTypedValuesAndGivesDefaultsForMissingOrMistypedOnes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("Tessaly.ini");
    {
        QtSettingsStore store(file);
        EXPECT_TRUE(store.SetString("Settings", "LanguageDll", "de.qm"));
        EXPECT_TRUE(store.SetInt("News", "LastNewsVersion", 7));
        EXPECT_FALSE(store.SetInt("News/Inner", "x", 1));
    }
    std::ofstream(file.toStdString(), std::ios::app) << "[News]\nxpos=left\nlist=a, b\n";

    const QtSettingsStore store(file);
    EXPECT_EQ(store.GetString("Settings", "LanguageDll", "tessaly"), "de.qm");
    EXPECT_EQ(store.GetInt("News", "LastNewsVersion", 0), 7);
    EXPECT_EQ(store.GetInt("News", "xpos", 30), 30);
    EXPECT_EQ(store.GetInt("News", "ypos", 30), 30);
    EXPECT_EQ(store.GetString("News", "list", "none"), "none");
    EXPECT_EQ(store.GetString("Settings", "Missing", "tessaly"), "tessaly");
}

TEST(QtSettingsStore, ASectionsBackslashesNameNestedGroups)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("Tessaly.ini");
    {
        QtSettingsStore store(file);
        EXPECT_TRUE(store.SetString("SpeechEngine\\Directories", "Bin", "/opt/engine"));
        for (const char* section : {"\\SpeechEngine", "SpeechEngine\\", "SpeechEngine\\\\Directories", "A/B"})
            EXPECT_FALSE(store.SetString(section, "Bin", "elsewhere")) << section;
        EXPECT_FALSE(store.SetString("SpeechEngine", "Directories\\Bin", "elsewhere"));
    }
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("SpeechEngine/Directories/Bin").toString(),
              "/opt/engine");
    EXPECT_EQ(QtSettingsStore(file).GetString("SpeechEngine\\Directories", "Bin", ""), "/opt/engine");
}

TEST(QtSettingsStore, TheUsersSettingsFileIsTheOneTheReadmeNames)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // The first settings object of this process finds the config folder here.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        QtSettingsStore store;
        ASSERT_TRUE(store.SetString("Settings", "LanguageDll", "de.qm"));
    }
    EXPECT_TRUE(QFileInfo::exists(config.filePath("Quillon/Tessaly.ini")));
    std::ifstream readme(TESSALY_README);
    const std::string text{std::istreambuf_iterator<char>(readme), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("~/.config/Quillon/Tessaly.ini"), std::string::npos);
    EXPECT_EQ(text.find("Quillon/Tessaly.conf"), std::string::npos);
}

} // namespace
} // namespace tessaly
