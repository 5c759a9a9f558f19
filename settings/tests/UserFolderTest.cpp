#include "UserFolder.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <unistd.h>

namespace tessaly {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UserFolderTest : public ::testing::Test
{
protected:
    UserFolderTest() : root(test::ScratchFolder("tessaly-user-folder"))
    {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~UserFolderTest() override
    {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(UserFolderTest, OnlyAWritableProgramFolderWithProfilesIsPortable)
{
    const fs::path perUser = root / "home/.local/share/Quillon/Tessaly";
    fs::create_directories(root / "installed");
    EXPECT_EQ(ChooseUserFolder(root / "installed", perUser).folder, perUser);
    EXPECT_FALSE(ChooseUserFolder(root / "installed", perUser).portable);

    fs::create_directories(root / "portable/Profiles");
    EXPECT_EQ(ChooseUserFolder(root / "portable", perUser).folder, root / "portable");
    EXPECT_TRUE(ChooseUserFolder(root / "portable", perUser).portable);

    // A copy this user may not write (on a shared or read-only disk) keeps the user's files elsewhere. The
    // superuser may write anywhere, so only an ordinary user can see it.
    if (::geteuid() != 0) {
        fs::permissions(root / "portable", fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_EQ(ChooseUserFolder(root / "portable", perUser).folder, perUser);
    }
}

TEST_F(UserFolderTest, TheFirstStartOffersTheProfilesBesideTheProgramWithoutTouchingThem)
{
    const fs::path program = root / "usr/bin";
    const fs::path data = root / "usr/share/tessaly";
    Write(program / "Profiles/Mine.xml", "mine");
    Write(program / "TessalyInit.xml", "init");
    Write(data / "Profiles/Shipped.xml", "shipped");
    Write(data / "Profiles/Mine.xml", "a second Mine");
    Write(data / "Profiles/not a profile.txt", "x");
    const fs::path user = root / "home/.local/share/Quillon/Tessaly";

    const PreparedUserFolder first = PrepareUserFolder(user, {program, data});
    EXPECT_TRUE(first.result);
    EXPECT_EQ(first.offeredProfiles, 2);
    EXPECT_EQ(Read(user / "Profiles/Mine.xml"), "mine");
    EXPECT_EQ(Read(user / "Profiles/Shipped.xml"), "shipped");
    EXPECT_FALSE(fs::exists(user / "Profiles/not a profile.txt"));
    EXPECT_EQ(Read(user / "TessalyInit.xml"), "init");
    EXPECT_EQ(fs::status(user).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(Read(program / "Profiles/Mine.xml"), "mine");

    // Later starts leave the user's choices alone: a deleted profile does not come back.
    fs::remove(user / "Profiles/Shipped.xml");
    EXPECT_EQ(PrepareUserFolder(user, {program, data}).offeredProfiles, 0);
    EXPECT_FALSE(fs::exists(user / "Profiles/Shipped.xml"));
}

TEST_F(UserFolderTest, AFileThatCannotBeCopiedIsNamedWithItsReasonAndTheOthersAreStillOffered)
{
    // The kernel refuses a path longer than PATH_MAX - 1 whoever asks (permissions would not stop the
    // superuser): the user's folder is deep enough that "A.xml" still fits below it, but "Mine.xml" and
    // the init file do not.
    fs::path user = root;
    while (user.string().size() < 4080 - 200)
        user /= std::string(199, 'd');
    user /= std::string(4080 - user.string().size() - 1, 'u');
    ASSERT_EQ(user.string().size(), 4080u);
    const fs::path data = root / "usr/share/tessaly";
    Write(data / "Profiles/A.xml", "a");
    Write(data / "Profiles/Mine.xml", "mine");
    Write(data / "TessalyInit.xml", "init");

    const PreparedUserFolder prepared = PrepareUserFolder(user, {data});
    EXPECT_TRUE(prepared.result) << "the folder itself was made";
    EXPECT_EQ(prepared.offeredProfiles, 1);
    EXPECT_EQ(Read(user / "Profiles/A.xml"), "a");
    ASSERT_EQ(prepared.notCopied.size(), 2u);
    EXPECT_EQ(prepared.notCopied[0].file, data / "Profiles/Mine.xml");
    EXPECT_EQ(prepared.notCopied[1].file, data / "TessalyInit.xml");
    for (const FailedCopy& failed : prepared.notCopied)
        EXPECT_EQ(failed.error, ENAMETOOLONG);
    EXPECT_EQ(Read(data / "Profiles/Mine.xml"), "mine");
}

TEST_F(UserFolderTest, TheGrammarIsCopiedFreshIntoTheCacheOrWhatFailedIsNamed)
{
    const fs::path grammar = root / "usr/share/tessaly/grammar.bnf";
    Write(grammar, "<click> = left click;");
    const fs::path cache = root / "home/.cache/Quillon/Tessaly";
    EXPECT_EQ(CopyGrammar(grammar, cache), std::nullopt);
    EXPECT_EQ(Read(cache / "grammar.bnf"), "<click> = left click;");
    EXPECT_EQ(fs::status(cache).permissions() & fs::perms::all, fs::perms::owner_all);
    Write(grammar, "<click> = double click;");
    EXPECT_EQ(CopyGrammar(grammar, cache), std::nullopt);
    EXPECT_EQ(Read(cache / "grammar.bnf"), "<click> = double click;") << "fresh at every start";

    // A file where the cache folder should be, and a grammar that is not there.
    Write(root / "blocked/.cache", "a file");
    const std::optional<FailedCopy> noFolder = CopyGrammar(grammar, root / "blocked/.cache/Quillon/Tessaly");
    ASSERT_TRUE(noFolder.has_value());
    EXPECT_EQ(noFolder->file, root / "blocked/.cache/Quillon/Tessaly");
    const std::optional<FailedCopy> noGrammar = CopyGrammar(root / "missing.bnf", cache);
    ASSERT_TRUE(noGrammar.has_value());
    EXPECT_EQ(noGrammar->file, cache / "missing.bnf");
    EXPECT_EQ(noGrammar->error, ENOENT);
}

TEST_F(UserFolderTest, AFolderThatCannotBeMadeIsNamedWithItsReason)
{
    Write(root / "home/.local", "a file where the folder should be");
    const PreparedUserFolder prepared = PrepareUserFolder(root / "home/.local/share/Quillon/Tessaly", {});
    EXPECT_FALSE(prepared.result);
    EXPECT_EQ(FileReasonId(prepared.result.error), MsgReasonMissing);
    EXPECT_EQ(prepared.failed, root / "home/.local/share/Quillon/Tessaly");
}

} // namespace
} // namespace tessaly
