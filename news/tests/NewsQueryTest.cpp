#include "NewsQuery.h"
#include "OperatingSystem.h"

#include "LoopbackHttpServer.h"
#include "MemorySettingsStore.h"
#include "NewsReplies.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tessaly {
namespace {

using test::NewsReply;

NewsServer LoopbackServer(int port, int timeoutMs = 5000)
{
    return NewsServer{"127.0.0.1", port, timeoutMs, "http://default.example/"};
}

TEST(NewsQuery, SendsThePathWithItsKeysAndTheUserAgent)
{
    test::LoopbackHttpServer server;
    server.SetBody(NewsReply("<URLVersion>5</URLVersion><ReplyURL>http://news.example/5</ReplyURL>"));
    // The serial is formatted signed, as the camera's 32-bit number is held.
    NewsQuery query(NewsIdentity{-2147483647, 1}, LoopbackServer(server.Port()));

    ASSERT_EQ(query.QueryNews(), NewsOk);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& head = requests[0];
    EXPECT_EQ(head.substr(0, head.find("\r\n")),
              "GET /update/news/query_url.cgi?camera_serial=-2147483647&software_version=3.3.039"
              "&software_type=Tessaly&camera_count=1&operating_system=" +
                  HostOperatingSystemField() + " HTTP/1.1");
    EXPECT_NE(head.find("\r\nUser-Agent: Quillon Tessaly 3.3.039\r\n"), std::string::npos) << head;
    EXPECT_EQ(query.newsVersion, 5);
    EXPECT_EQ(query.replyUrl, L"http://news.example/5");
}

TEST(NewsQuery, KeepsAtMostTheCapOfTheReply)
{
    test::LoopbackHttpServer server;
    NewsQuery query(NewsIdentity{7}, LoopbackServer(server.Port()));
    const std::string inner = "<URLVersion>6</URLVersion><ReplyURL>http://news.example/6</ReplyURL>";

    server.SetBody(test::PaddedNewsReply(inner, NewsReplyCapBytes));
    EXPECT_EQ(query.QueryNews(), NewsOk);
    EXPECT_EQ(query.newsVersion, 6);

    // Cut at 4096 bytes the document has lost its end, so nothing of it is used.
    server.SetBody(test::PaddedNewsReply(inner, 5000));
    EXPECT_EQ(query.QueryNews(), NewsParseFailed);
    EXPECT_EQ(query.replyLength, NewsReplyCapBytes);
    EXPECT_EQ(query.newsVersion, -1);
    EXPECT_TRUE(query.replyUrl.empty());
}

TEST(NewsQuery, RefusedConnectionIsNoConnectionAndFast)
{
    test::RefusingPort port;
    NewsQuery query(NewsIdentity{7}, LoopbackServer(port.Port()));
    query.newsVersion = 3;

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(query.QueryNews(), NewsNoConnection);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // A failed query leaves no older reply behind.
    EXPECT_EQ(query.newsVersion, -1);
}

TEST(NewsQuery, SilentServerIsCutOffAtTheTimeout)
{
    test::LoopbackHttpServer server;
    server.SetStall();
    NewsQuery query(NewsIdentity{7}, LoopbackServer(server.Port(), 300));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_NE(query.QueryNews(), NewsOk);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(query.newsVersion, -1);
}

struct ParseCase
{
    const char* name;
    std::string reply;
    int result;
    std::int32_t version;
    std::wstring url;
    friend void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }
};

class ParseNewsReplyTest : public testing::TestWithParam<ParseCase>
{};

TEST_P(ParseNewsReplyTest, ReadsVersionAndOnlyWebAddresses)
{
    const ParseCase& c = GetParam();
    NewsQuery query(NewsIdentity{}, NewsServer{});
    query.newsVersion = 99;
    query.replyUrl = L"http://stale/";

    EXPECT_EQ(query.ParseNewsReply(c.reply.data(), c.reply.size()), c.result);
    EXPECT_EQ(query.newsVersion, c.version);
    EXPECT_EQ(query.replyUrl, c.url);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ParseNewsReplyTest,
    testing::Values(
        ParseCase{"Both", NewsReply("<URLVersion>5</URLVersion><ReplyURL>https://n.example/a?b=1</ReplyURL>"),
                  NewsOk, 5, L"https://n.example/a?b=1"},
        ParseCase{"SchemeInCapitals", NewsReply("<ReplyURL>HTTP://n.example/</ReplyURL>"), NewsOk, -1,
                  L"HTTP://n.example/"},
        ParseCase{"FileAddressRefused",
                  NewsReply("<URLVersion>5</URLVersion><ReplyURL>file:///etc/passwd</ReplyURL>"), NewsOk, 5,
                  L""},
        ParseCase{"ScriptAddressRefused", NewsReply("<ReplyURL>javascript:alert(1)</ReplyURL>"), NewsOk, -1,
                  L""},
        ParseCase{"NoUrlVersion", NewsReply("<ReplyURL>http://n.example/</ReplyURL>"), NewsOk, -1,
                  L"http://n.example/"},
        ParseCase{"FirstNewsInfoBelowAnotherRoot",
                  "<Reply><NewsInfo><URLVersion>4</URLVersion></NewsInfo><NewsInfo><URLVersion>8</URLVersion>"
                  "</NewsInfo></Reply>",
                  NewsOk, 4, L""},
        ParseCase{"NoNewsInfo", "<Other><URLVersion>4</URLVersion></Other>", NewsOk, -1, L""},
        ParseCase{"NotANumber", NewsReply("<URLVersion>five</URLVersion>"), NewsOk, -1, L""},
        ParseCase{"Empty", "", NewsParseFailed, -1, L""},
        ParseCase{"HtmlErrorPage", "<html><body><p>502 Bad Gateway</body></html>", NewsParseFailed, -1, L""},
        ParseCase{"BillionLaughs", test::BillionLaughsReply(), NewsParseFailed, -1, L""},
        ParseCase{"ExternalEntity",
                  "<!DOCTYPE NewsInfo [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
                  "<NewsInfo><URLVersion>3</URLVersion><ReplyURL>http://x/&e;</ReplyURL></NewsInfo>",
                  NewsParseFailed, -1, L""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(NewsServer, ComesFromTheSettingsWithBuildDefaults)
{
    test::MemorySettingsStore store;
    const NewsServer defaults = NewsServer::FromSettings(store);
    // Only a build given a news server has one to ask.
    EXPECT_EQ(defaults.host, TESSALY_NEWS_SERVER);
    EXPECT_EQ(defaults.IsConfigured(), !std::string(TESSALY_NEWS_SERVER).empty());
    EXPECT_EQ(defaults.port, 80);
    EXPECT_TRUE(IsWebAddress(std::wstring(defaults.defaultPage.begin(), defaults.defaultPage.end())));

    store.SetString(NewsSection, NewsServerHostName, "127.0.0.1");
    store.SetInt(NewsSection, NewsServerPortName, 8080);
    store.SetInt(NewsSection, NewsTimeoutMsName, 250);
    const NewsServer set = NewsServer::FromSettings(store);
    EXPECT_EQ(set.host, "127.0.0.1");
    EXPECT_EQ(set.port, 8080);
    EXPECT_EQ(set.timeoutMs, 250);
}

struct OsCase
{
    std::optional<WindowsVersion> version;
    bool is64Bit;
    const char* field;
};

TEST(OperatingSystemField, NamesWindowsVersionsAndTheirWordSize)
{
    constexpr unsigned Nt = 2, Windows9x = 1, Workstation = 1, Server = 3;
    const OsCase cases[] = {
        {WindowsVersion{6, 1, Nt, Workstation}, true, "Win7_64"},
        {WindowsVersion{6, 1, Nt, Server}, true, "S2008R2_64"},
        {WindowsVersion{6, 3, Nt, Workstation}, false, "Win8.1_32"},
        {WindowsVersion{6, 0, Nt, Server}, false, "S2008_32"},
        {WindowsVersion{5, 2, Nt, Server}, false, "S2003_32"},
        {WindowsVersion{4, 0, Nt, Workstation}, false, "NT4_32"},
        {WindowsVersion{4, 0, Windows9x, 0}, false, "9x_32"},
        {WindowsVersion{4, 90, Nt, 0}, false, "9x_32"},
        {WindowsVersion{3, 51, Nt, 0}, false, "NT3_32"},
        {WindowsVersion{6, 4, Nt, Workstation}, true, "unknown_64"},
        {WindowsVersion{10, 0, Nt, Workstation}, true, "unknown_64"},
        {std::nullopt, true, "unknown"},
    };
    for (const OsCase& c : cases)
        EXPECT_EQ(OperatingSystemField(c.version, c.is64Bit), c.field);
    // This host is never one of the table's systems.
    EXPECT_EQ(HostOperatingSystemField().rfind("unknown_", 0), 0u);
}

} // namespace
} // namespace tessaly
