#include "NewsQuery.h"

#include "OperatingSystem.h"

#include "Quillon/XmlUtils.h"
#include "platform/SettingsStore.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#ifndef TESSALY_NEWS_HOST
#define TESSALY_NEWS_HOST ""
#endif
#ifndef TESSALY_NEWS_DEFAULT_PAGE
#define TESSALY_NEWS_DEFAULT_PAGE "http://www.quillon.example/tessaly/"
#endif

namespace tessaly {

namespace {

// The reply as it arrives: appended in pieces of at most NewsReadPieceBytes into a zero-filled buffer of
// NewsReplyCapBytes; what does not fit is refused, which ends the transfer.
class ReplyBuffer
{
public:
    std::size_t Append(const char* data, std::size_t length)
    {
        std::size_t taken = 0;
        while (taken < length && held < bytes.size()) {
            const std::size_t piece = std::min({NewsReadPieceBytes, length - taken, bytes.size() - held});
            std::memcpy(bytes.data() + held, data + taken, piece);
            held += piece;
            taken += piece;
        }
        return taken;
    }
    const char* Data() const { return bytes.data(); }
    std::size_t Size() const { return held; }

private:
    std::array<char, NewsReplyCapBytes> bytes{};
    std::size_t held = 0;
};

std::size_t ReceiveReply(char* data, std::size_t size, std::size_t count, void* reply)
{
    // Taking fewer bytes than offered makes libcurl stop: the reply is cut at the cap.
    return static_cast<ReplyBuffer*>(reply)->Append(data, size * count);
}

bool CurlReady()
{
    // Once per process and before any transfer, as libcurl asks; safe from any thread.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct CurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](wchar_t lower, wchar_t c) {
               return lower == (c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c);
           });
}

} // namespace

NewsServer NewsServer::FromSettings(const platform::SettingsStore& store)
{
    NewsServer server;
    server.host = store.GetString(NewsSection, NewsServerHostName, TESSALY_NEWS_HOST);
    server.port = store.GetInt(NewsSection, NewsServerPortName, 80);
    server.timeoutMs = store.GetInt(NewsSection, NewsTimeoutMsName, 20000);
    server.defaultPage = store.GetString(NewsSection, NewsDefaultPageName, TESSALY_NEWS_DEFAULT_PAGE);
    return server;
}

std::string NewsRequestPath(const NewsIdentity& identity, const std::string& operatingSystem)
{
    return "/update/news/query_url.cgi?camera_serial=" + std::to_string(identity.cameraSerial) +
           "&software_version=" + NewsSoftwareVersion +
           "&software_type=Tessaly&camera_count=" + std::to_string(identity.cameraCount) +
           "&operating_system=" + operatingSystem;
}

bool IsWebAddress(std::wstring_view address)
{
    return StartsWithNoCase(address, L"http://") || StartsWithNoCase(address, L"https://");
}

NewsQuery::NewsQuery(NewsIdentity identity, NewsServer server) : identity(identity), server(std::move(server))
{}

int NewsQuery::QueryNews()
{
    // A failed query must not leave an older reply's page and version behind.
    newsVersion = -1;
    replyUrl.clear();
    replyLength = 0;

    if (server.host.empty() || server.port <= 0 || server.port > 65535)
        return NewsNoConnection;
    if (!CurlReady())
        return NewsTransportErrorBase + static_cast<int>(CURLE_FAILED_INIT);
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return NewsTransportErrorBase + static_cast<int>(CURLE_FAILED_INIT);

    const std::string url = "http://" + server.host + ":" + std::to_string(server.port) +
                            NewsRequestPath(identity, HostOperatingSystemField());
    // Never below a millisecond: libcurl reads 0 as "no limit".
    const long timeoutMs = std::max(1, server.timeoutMs);
    ReplyBuffer reply;
    CURL* handle = curl.get();
    CURLcode code = CURLE_OK;
    const auto set = [&code](CURLcode result) {
        if (code == CURLE_OK)
            code = result;
    };
    set(curl_easy_setopt(handle, CURLOPT_URL, url.c_str()));
    set(curl_easy_setopt(handle, CURLOPT_USERAGENT, NewsUserAgent));
    set(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L));
    set(curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L));
    set(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs));
    set(curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs));
    // Worker threads must not get libcurl's alarm signals.
    set(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &ReceiveReply));
    set(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply));
    if (code != CURLE_OK)
        return NewsTransportErrorBase + static_cast<int>(code);

    code = curl_easy_perform(handle);
    if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
        code == CURLE_COULDNT_CONNECT)
        return NewsNoConnection;
    long connects = 0;
    curl_easy_getinfo(handle, CURLINFO_NUM_CONNECTS, &connects);
    if (code != CURLE_OK && connects == 0 && reply.Size() == 0)
        return NewsTransportErrorBase + static_cast<int>(code);
    // Once connected, a failed or cut transfer is parsed as far as it came, as a read that stops early;
    // HTTP status codes are not examined, an error page is a reply like any other.
    replyLength = reply.Size();
    return ParseNewsReply(reply.Data(), reply.Size());
}

int NewsQuery::ParseNewsReply(const char* bytes, std::size_t length)
{
    newsVersion = -1;
    replyUrl.clear();

    std::string errorText;
    const Quillon::XmlParser parser =
        Quillon::XmlUtils::LoadXmlFromMemory(std::string_view(bytes, length), "NewsInfoFile", errorText);
    if (!parser)
        return NewsParseFailed;
    const xercesc::DOMNodeList* infos =
        Quillon::XmlUtils::GetElementsByTagName(parser->getDocument(), "NewsInfo");
    if (infos == nullptr || infos->getLength() == 0)
        return NewsOk;
    const auto* info = static_cast<const xercesc::DOMElement*>(infos->item(0));

    int version = 0;
    if (Quillon::XmlUtils::GetNodeIntValue(Quillon::XmlUtils::GetElementsByTagName(info, "URLVersion"),
                                           version))
        newsVersion = version;
    std::wstring address;
    if (Quillon::XmlUtils::GetNodeStringValue(Quillon::XmlUtils::GetElementsByTagName(info, "ReplyURL"),
                                              address) &&
        IsWebAddress(address))
        replyUrl = std::move(address);
    return NewsOk;
}

void NewsQuery::SetLastNewsVersion(platform::SettingsStore& store, std::int32_t version) const
{
    tessaly::SetLastNewsVersion(store, version == -1 ? newsVersion : version);
}

void SetLastNewsVersion(platform::SettingsStore& store, std::int32_t version)
{
    store.SetInt(NewsSection, LastNewsVersionName, version);
}

std::int32_t GetLastNewsVersion(const platform::SettingsStore& store)
{
    return store.GetInt(NewsSection, LastNewsVersionName, 0);
}

} // namespace tessaly
