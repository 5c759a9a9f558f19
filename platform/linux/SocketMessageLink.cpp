#include "SocketMessageLink.h"

#include "RuntimeFolder.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform::linux_desktop {

namespace {

constexpr char QueryRequest = 'Q';
constexpr char PostRequest = 'P';
constexpr std::size_t PostBodySize = 4 + 8 + 8;
// A found window answers at once from its link thread: the whole search waits at most this long for all
// of them together, and a window that did not answer is left out of the searches for a while.
constexpr int QueryTimeoutMs = 250;
constexpr std::int64_t SlowPeerPauseMs = 5000;
// No class or title is longer; a longer answer is not a window of ours.
constexpr std::size_t MaxTextBytes = 1024;
// Each window serves at most this many connections, so a flood cannot use up the program's descriptors;
// when all are taken the one idle longest makes room, and one idle this long is closed.
constexpr std::size_t MaxConnections = 32;
constexpr std::int64_t IdleTimeoutMs = 10000;
constexpr int IdleSweepMs = 1000;
constexpr std::size_t MaxPendingBytes = 4096;
// What one peer may post: a burst, then a steady rate; the same post again soon after is a repeat and
// dropped. The rate leaves room for the pointer's place told at every frame of a fast camera (up to some
// 250 a second) with commands among them, and a flood still cannot fill the window's queue.
constexpr double PostBurst = 32;
constexpr double PostsPerSecond = 300;
constexpr std::int64_t RepeatWindowMs = 100;

// A window's description changed: its socket's time stamp is touched, which other programs' searches
// watch for rather than asking every window again and again.
void TellSearchers(const std::filesystem::path& socket)
{
    utimensat(AT_FDCWD, socket.c_str(), nullptr, 0);
}

std::int64_t NowMs(const Clock& clock)
{
    return clock.Counter() / std::max<std::int64_t>(clock.Frequency() / 1000, 1);
}

bool SameUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

bool AddressOf(const std::filesystem::path& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

enum class Connected
{
    Yes,
    Stale,
    No
};

// A non-blocking connection to the window at path, made only to a listener of the same user.
Connected ConnectTo(const std::filesystem::path& path, int& socketOut)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return Connected::No;
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return Connected::No;
    if (connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const bool stale = errno == ECONNREFUSED;
        close(s);
        return stale ? Connected::Stale : Connected::No;
    }
    if (!SameUser(s)) {
        close(s);
        return Connected::No;
    }
    socketOut = s;
    return Connected::Yes;
}

bool SendAll(int s, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(s, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

void PutString(std::string& out, const std::string& text)
{
    const auto size = static_cast<std::uint16_t>(std::min(text.size(), MaxTextBytes));
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out.append(text, 0, size);
}

// One published window: a listening socket served by a thread of its own, which answers queries with the
// window's description and posts what arrives to the window's target. It never waits for a peer: a peer
// that does not take its answer is dropped.
class PublishedWindow final : public LinkWindow
{
public:
    PublishedWindow(std::filesystem::path path, int listener, int wakeRead, int wakeWrite,
                    std::string className, std::string title, std::uint32_t userData, MessageTarget& target,
                    const Clock& clock)
        : path(std::move(path)), listener(listener), wakeRead(wakeRead), wakeWrite(wakeWrite),
          className(std::move(className)), title(std::move(title)), userData(userData), target(target),
          clock(clock), thread([this] { Serve(); })
    {}

    ~PublishedWindow() override
    {
        const char stop = 1;
        [[maybe_unused]] const ssize_t written = write(wakeWrite, &stop, 1);
        thread.join();
        unlink(path.c_str());
        for (const Connection& c : connections)
            close(c.socket);
        close(listener);
        close(wakeRead);
        close(wakeWrite);
    }

    PublishedWindow(const PublishedWindow&) = delete;
    PublishedWindow& operator=(const PublishedWindow&) = delete;

    void SetTitle(const std::string& text) override
    {
        {
            std::lock_guard lock(mutex);
            if (title == text)
                return;
            title = text;
        }
        TellSearchers(path);
    }
    void SetUserData(std::uint32_t value) override
    {
        if (userData.exchange(value) != value)
            TellSearchers(path);
    }

private:
    struct Post
    {
        std::uint32_t message = 0;
        std::uint64_t wParam = 0;
        std::int64_t lParam = 0;
        bool operator==(const Post&) const = default;
    };
    struct Connection
    {
        int socket;
        std::string pending;
        std::int64_t lastActiveMs;
        double tokens = PostBurst;
        std::int64_t refilledMs;
        Post lastPost;
        std::int64_t lastPostMs = INT64_MIN / 2;
    };

    void Serve()
    {
        std::vector<pollfd> waits;
        for (;;) {
            waits.assign({{wakeRead, POLLIN, 0}, {listener, POLLIN, 0}});
            for (const Connection& c : connections)
                waits.push_back({c.socket, POLLIN, 0});
            const int ready = poll(waits.data(), waits.size(), connections.empty() ? -1 : IdleSweepMs);
            if (ready < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (waits[0].revents != 0)
                return;
            // Connections are read in the order they were accepted, so one sender's posts keep their order.
            for (std::size_t i = connections.size(); i-- > 0;)
                if (waits[i + 2].revents != 0 && !Read(connections[i]))
                    Drop(i);
            SweepIdle();
            if (waits[1].revents != 0)
                Accept();
        }
    }

    void Drop(std::size_t i)
    {
        close(connections[i].socket);
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
    }

    void SweepIdle()
    {
        const std::int64_t now = NowMs(clock);
        for (std::size_t i = connections.size(); i-- > 0;)
            if (now - connections[i].lastActiveMs >= IdleTimeoutMs)
                Drop(i);
    }

    void Accept()
    {
        const int s = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s < 0)
            return;
        if (!SameUser(s)) {
            close(s);
            return;
        }
        // Idle connections never lock out a newcomer: the one quiet longest goes.
        if (connections.size() >= MaxConnections)
            Drop(static_cast<std::size_t>(
                std::ranges::min_element(connections, {}, &Connection::lastActiveMs) - connections.begin()));
        const std::int64_t now = NowMs(clock);
        connections.push_back({s, {}, now, PostBurst, now, {}, INT64_MIN / 2});
    }

    // False when the connection is to be closed.
    bool Read(Connection& c)
    {
        char buffer[512];
        const ssize_t got = recv(c.socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return got < 0 && (errno == EAGAIN || errno == EINTR);
        c.lastActiveMs = NowMs(clock);
        c.pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t used = 0;
        while (used < c.pending.size()) {
            const char kind = c.pending[used];
            if (kind == QueryRequest) {
                if (!Answer(c.socket))
                    return false;
                used += 1;
            } else if (kind == PostRequest) {
                if (c.pending.size() - used < 1 + PostBodySize)
                    break;
                Post post;
                const char* body = c.pending.data() + used + 1;
                std::memcpy(&post.message, body, 4);
                std::memcpy(&post.wParam, body + 4, 8);
                std::memcpy(&post.lParam, body + 12, 8);
                if (Admit(c, post))
                    target.PostMessage(post.message, static_cast<std::uintptr_t>(post.wParam),
                                       static_cast<std::intptr_t>(post.lParam));
                used += 1 + PostBodySize;
            } else {
                return false;
            }
        }
        c.pending.erase(0, used);
        return c.pending.size() < MaxPendingBytes;
    }

    // Whether a peer's post goes on to the window: not a repeat of its last one, and within its rate.
    bool Admit(Connection& c, const Post& post)
    {
        const std::int64_t now = c.lastActiveMs;
        const bool repeat = post == c.lastPost && now - c.lastPostMs < RepeatWindowMs;
        c.lastPost = post;
        c.lastPostMs = now;
        if (repeat)
            return false;
        c.tokens =
            std::min(PostBurst, c.tokens + static_cast<double>(now - c.refilledMs) * PostsPerSecond / 1000);
        c.refilledMs = now;
        if (c.tokens < 1)
            return false;
        c.tokens -= 1;
        return true;
    }

    // The description, or false when the peer does not take it at once.
    bool Answer(int s)
    {
        std::string reply;
        const std::uint32_t data = userData.load();
        reply.append(reinterpret_cast<const char*>(&data), sizeof data);
        {
            std::lock_guard lock(mutex);
            PutString(reply, className);
            PutString(reply, title);
        }
        return SendAll(s, reply.data(), reply.size());
    }

    std::filesystem::path path;
    int listener;
    int wakeRead;
    int wakeWrite;
    std::mutex mutex;
    const std::string className;
    std::string title;
    std::atomic<std::uint32_t> userData;
    MessageTarget& target;
    const Clock& clock;
    std::vector<Connection> connections;
    std::thread thread;
};

// One window's answer to a query as it comes in: the user data, the class and the title.
class PendingAnswer
{
public:
    // False when the bytes cannot be an answer of ours.
    bool Add(const char* data, std::size_t size)
    {
        bytes.append(data, size);
        return bytes.size() <= sizeof(std::uint32_t) + 2 * (2 + MaxTextBytes);
    }
    // The description once the answer is whole.
    bool Complete(std::uint32_t& userData, std::string& className, std::string& title) const
    {
        std::size_t at = 0;
        if (!Take(at, &userData, sizeof userData) || !TakeString(at, className) || !TakeString(at, title))
            return false;
        return at == bytes.size();
    }

private:
    bool Take(std::size_t& at, void* out, std::size_t size) const
    {
        if (bytes.size() - at < size)
            return false;
        std::memcpy(out, bytes.data() + at, size);
        at += size;
        return true;
    }
    bool TakeString(std::size_t& at, std::string& text) const
    {
        std::uint16_t size = 0;
        if (!Take(at, &size, sizeof size) || size > MaxTextBytes || bytes.size() - at < size)
            return false;
        text.assign(bytes, at, size);
        at += size;
        return true;
    }

    std::string bytes;
};

} // namespace

// A window of another program found on the link; posts go over one connection, made again when the
// window has gone away and come back under the same name.
class RemoteWindow final : public MessageTarget
{
public:
    explicit RemoteWindow(std::filesystem::path path) : path(std::move(path)) {}
    ~RemoteWindow() override
    {
        if (socket >= 0)
            close(socket);
    }
    RemoteWindow(const RemoteWindow&) = delete;
    RemoteWindow& operator=(const RemoteWindow&) = delete;

    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        char frame[1 + PostBodySize];
        frame[0] = PostRequest;
        const auto w = static_cast<std::uint64_t>(wParam);
        const auto l = static_cast<std::int64_t>(lParam);
        std::memcpy(frame + 1, &message, 4);
        std::memcpy(frame + 5, &w, 8);
        std::memcpy(frame + 13, &l, 8);
        std::lock_guard lock(mutex);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (socket < 0 && ConnectTo(path, socket) != Connected::Yes)
                return;
            // A full socket buffer drops the message, as a full message queue would: posting never waits.
            const ssize_t sent = send(socket, frame, sizeof frame, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent == static_cast<ssize_t>(sizeof frame))
                return;
            close(socket);
            socket = -1;
            if (sent >= 0 || errno == EAGAIN)
                return;
        }
    }

private:
    const std::filesystem::path path;
    std::mutex mutex;
    int socket = -1;
};

SocketMessageLink::SocketMessageLink() : clock(steadyClock)
{
    if (const auto runtime = UserRuntimeFolder())
        folder = PrivateFolderIn(*runtime, "link").value_or(std::filesystem::path{});
    WatchFolder();
}

SocketMessageLink::SocketMessageLink(std::filesystem::path folder)
    : SocketMessageLink(std::move(folder), steadyClock)
{}

SocketMessageLink::SocketMessageLink(std::filesystem::path folder, const Clock& clock)
    : folder(std::move(folder)), clock(clock)
{
    WatchFolder();
}

SocketMessageLink::~SocketMessageLink()
{
    if (changes >= 0)
        close(changes);
}

void SocketMessageLink::WatchFolder()
{
    if (folder.empty())
        return;
    changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (changes >= 0 && inotify_add_watch(changes, folder.c_str(),
                                          IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                              IN_CLOSE_WRITE) < 0) {
        close(changes);
        changes = -1;
    }
}

bool SocketMessageLink::UnchangedSinceFruitlessSearch(std::uint32_t userData)
{
    std::lock_guard lock(mutex);
    bool changed = false;
    alignas(inotify_event) char events[4096];
    while (changes >= 0 && read(changes, events, sizeof events) > 0)
        changed = true;
    if (changed || changes < 0 || fruitlessUserData != userData || NowMs(clock) - fruitlessAtMs >= RescanMs) {
        fruitlessUserData.reset();
        return false;
    }
    return true;
}

std::unique_ptr<LinkWindow> SocketMessageLink::Publish(const std::string& className, const std::string& title,
                                                       std::uint32_t userData, MessageTarget& target)
{
    if (folder.empty())
        return nullptr;
    int sequence = 0;
    {
        std::lock_guard lock(mutex);
        sequence = ++published;
    }
    const std::filesystem::path path =
        folder / (std::to_string(getpid()) + '-' + std::to_string(sequence) + ".sock");
    sockaddr_un address;
    if (!AddressOf(path, address))
        return nullptr;
    unlink(path.c_str());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return nullptr;
    int wake[2];
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(listener, 16) != 0 || pipe2(wake, O_CLOEXEC) != 0) {
        close(listener);
        unlink(path.c_str());
        return nullptr;
    }
    auto window = std::make_unique<PublishedWindow>(path, listener, wake[0], wake[1], className, title,
                                                    userData, target, clock);
    // Listening now: a search that met the socket before it listened looks again.
    TellSearchers(path);
    return window;
}

MessageTarget* SocketMessageLink::TargetFor(const std::filesystem::path& socket)
{
    std::lock_guard lock(mutex);
    auto& remote = remotes[socket];
    if (!remote)
        remote = std::make_unique<RemoteWindow>(socket);
    return remote.get();
}

template <class Match> MessageTarget* SocketMessageLink::Find(Match match, std::chrono::milliseconds patience)
{
    if (folder.empty())
        return nullptr;
    const std::string ownPrefix = std::to_string(getpid()) + '-';
    const std::int64_t now = NowMs(clock);
    std::vector<std::filesystem::path> sockets;
    {
        std::lock_guard lock(mutex);
        std::erase_if(slowPeers, [now](const auto& peer) { return peer.second <= now; });
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".sock" && name.rfind(ownPrefix, 0) != 0 &&
                !slowPeers.contains(entry.path()))
                sockets.push_back(entry.path());
        }
    }
    std::sort(sockets.begin(), sockets.end());

    // Every window is asked at once and the answers are read as they come, so the search waits for the
    // slowest window only up to one time-out in all.
    struct Query
    {
        int socket = -1;
        PendingAnswer answer;
        bool whole = false;
        Description found;
    };
    std::vector<Query> queries(sockets.size());
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        const Connected connected = ConnectTo(sockets[i], queries[i].socket);
        if (connected == Connected::Stale)
            unlink(sockets[i].c_str());
        if (connected == Connected::Yes && !SendAll(queries[i].socket, &QueryRequest, 1)) {
            close(queries[i].socket);
            queries[i].socket = -1;
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<pollfd> waits;
    std::vector<std::size_t> waiting;
    for (;;) {
        waits.clear();
        waiting.clear();
        for (std::size_t i = 0; i < queries.size(); ++i)
            if (queries[i].socket >= 0) {
                waits.push_back({queries[i].socket, POLLIN, 0});
                waiting.push_back(i);
            }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (waits.empty() || left.count() <= 0 ||
            poll(waits.data(), waits.size(), static_cast<int>(left.count())) <= 0)
            break;
        for (std::size_t w = 0; w < waits.size(); ++w) {
            if (waits[w].revents == 0)
                continue;
            Query& q = queries[waiting[w]];
            char buffer[512];
            const ssize_t got = recv(q.socket, buffer, sizeof buffer, 0);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            const bool fits = got > 0 && q.answer.Add(buffer, static_cast<std::size_t>(got));
            q.whole = fits && q.answer.Complete(q.found.userData, q.found.className, q.found.title);
            if (!fits || q.whole) {
                close(q.socket);
                q.socket = -1;
            }
        }
    }
    MessageTarget* result = nullptr;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        Query& q = queries[i];
        if (q.socket >= 0) {
            // Still silent at the time-out: left out of the next searches for a while.
            close(q.socket);
            std::lock_guard lock(mutex);
            slowPeers[sockets[i]] = now + SlowPeerPauseMs;
        } else if (q.whole && result == nullptr && match(q.found)) {
            result = TargetFor(sockets[i]);
        }
    }
    return result;
}

MessageTarget* SocketMessageLink::FindByUserData(std::uint32_t userData, std::chrono::milliseconds patience)
{
    return Find([userData](const Description& d) { return d.userData == userData; }, patience);
}

MessageTarget* SocketMessageLink::FindByTitle(const std::string& className, const std::string& title,
                                              std::chrono::milliseconds patience)
{
    return Find([&](const Description& d) { return d.className == className && d.title == title; }, patience);
}

MessageTarget* SocketMessageLink::FindByUserData(std::uint32_t userData)
{
    // Ostrevo looks for Tessaly ten times a second while it is away: the folder is read again only when
    // something in it changed, or some seconds passed (for a window that did not answer in time).
    if (UnchangedSinceFruitlessSearch(userData))
        return nullptr;
    MessageTarget* found = FindByUserData(userData, std::chrono::milliseconds(QueryTimeoutMs));
    if (found == nullptr) {
        std::lock_guard lock(mutex);
        fruitlessUserData = userData;
        fruitlessAtMs = NowMs(clock);
    }
    return found;
}

MessageTarget* SocketMessageLink::FindByTitle(const std::string& className, const std::string& title)
{
    return FindByTitle(className, title, std::chrono::milliseconds(QueryTimeoutMs));
}

} // namespace platform::linux_desktop
