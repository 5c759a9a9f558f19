#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class SettingsStore;
}

namespace tessaly {

// Result codes of QueryNews and ParseNewsReply.
enum NewsResult : int
{
    NewsOk = 0,
    // Kept for the XML library failing to start; XmlUtils starts it and reports that as a parse failure.
    NewsXmlInitFailed = 2,
    NewsParseFailed = 13,
    // The server could not be reached (no name, refused, no route).
    NewsNoConnection = 1222,
    // A transfer that failed before any connection: this base plus libcurl's code, in the range the
    // Windows program's Internet errors used, so it never meets the codes above.
    NewsTransportErrorBase = 12000,
};

// Where the news lives and how long one query may take. Read from the settings store (section "News") on
// the window thread; the build gives the defaults.
struct NewsServer
{
    std::string host;
    int port = 80;
    // Bounds the whole transfer, connection included, so that the shutdown wait stays short.
    int timeoutMs = 20000;
    // Shown by the news window when the reply names no page.
    std::string defaultPage;

    static NewsServer FromSettings(const platform::SettingsStore& store);
    // A build gives no server unless one is configured, and then neither the settings name one.
    bool IsConfigured() const { return !host.empty(); }
};

// Setting names of the news server in section "News".
inline constexpr const char NewsSection[] = "News";
inline constexpr const char NewsServerHostName[] = "ServerHost";
inline constexpr const char NewsServerPortName[] = "ServerPort";
inline constexpr const char NewsTimeoutMsName[] = "TimeoutMs";
inline constexpr const char NewsDefaultPageName[] = "DefaultPage";
inline constexpr const char LastNewsVersionName[] = "LastNewsVersion";

// What the query tells the server about this installation; the main window fills it from the camera.
struct NewsIdentity
{
    std::int32_t cameraSerial = -1;
    int cameraCount = 1;
};

inline constexpr const char NewsSoftwareVersion[] = "3.3.039";
inline constexpr const char NewsUserAgent[] = "Quillon Tessaly 3.3.039";
inline constexpr std::size_t NewsReplyCapBytes = 4096;
inline constexpr std::size_t NewsReadPieceBytes = 260;

// The request path with its query keys; the operating system field as OperatingSystemField gives it.
std::string NewsRequestPath(const NewsIdentity& identity, const std::string& operatingSystem);

// True for an address the news window may open: http:// or https:// (any case); file:, javascript: and
// the like are refused because the address comes from outside.
bool IsWebAddress(std::wstring_view address);

// The news result record: the query and the parse of its reply. Runs on whichever thread calls it; one
// object belongs to one thread at a time.
class NewsQuery
{
public:
    NewsQuery(NewsIdentity identity, NewsServer server);

    // One GET of the news; 0 when a reply was received and parsed, otherwise a NewsResult code.
    int QueryNews();
    // Parses a reply from memory into newsVersion and replyUrl: 0 or NewsParseFailed.
    int ParseNewsReply(const char* bytes, std::size_t length);
    // Stores "LastNewsVersion" = version; -1 stores this record's news version instead.
    void SetLastNewsVersion(platform::SettingsStore& store, std::int32_t version = -1) const;

    const NewsServer& Server() const { return server; }

    // URLVersion of the last reply; -1 when it had none.
    std::int32_t newsVersion = -1;
    // ReplyURL of the last reply when it is a web address, else empty.
    std::wstring replyUrl;
    // Bytes of the last reply kept, at most NewsReplyCapBytes.
    std::size_t replyLength = 0;

private:
    NewsIdentity identity;
    NewsServer server;
};

// Stores "LastNewsVersion": the highest news version the user has been offered.
void SetLastNewsVersion(platform::SettingsStore& store, std::int32_t version);
std::int32_t GetLastNewsVersion(const platform::SettingsStore& store);

} // namespace tessaly
