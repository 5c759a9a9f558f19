#include "SocketMessageLink.h"

#include "RuntimeFolder.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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
// A found window answers at once; one that hangs must not hold up the search.
constexpr int QueryTimeoutMs = 250;
// Each window serves at most this many connections, so a flood cannot use up the program's descriptors.
constexpr std::size_t MaxConnections = 32;
constexpr std::size_t MaxPendingBytes = 4096;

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

bool ReceiveAll(int s, char* data, std::size_t size)
{
    while (size > 0) {
        pollfd wait{s, POLLIN, 0};
        if (poll(&wait, 1, QueryTimeoutMs) <= 0)
            return false;
        const ssize_t got = recv(s, data, size, 0);
        if (got <= 0)
            return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

void PutString(std::string& out, const std::string& text)
{
    const auto size = static_cast<std::uint16_t>(std::min<std::size_t>(text.size(), 0xFFFF));
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out.append(text, 0, size);
}

bool GetString(int s, std::string& text)
{
    std::uint16_t size = 0;
    if (!ReceiveAll(s, reinterpret_cast<char*>(&size), sizeof size))
        return false;
    text.resize(size);
    return ReceiveAll(s, text.data(), size);
}

// One published window: a listening socket served by a thread of its own, which answers queries with the
// window's description and posts what arrives to the window's target.
class PublishedWindow final : public LinkWindow
{
public:
    PublishedWindow(std::filesystem::path path, int listener, int wakeRead, int wakeWrite,
                    std::string className, std::string title, std::uint32_t userData, MessageTarget& target)
        : path(std::move(path)), listener(listener), wakeRead(wakeRead), wakeWrite(wakeWrite),
          className(std::move(className)), title(std::move(title)), userData(userData), target(target),
          thread([this] { Serve(); })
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
        std::lock_guard lock(mutex);
        title = text;
    }
    void SetUserData(std::uint32_t value) override { userData.store(value); }

private:
    struct Connection
    {
        int socket;
        std::string pending;
    };

    void Serve()
    {
        std::vector<pollfd> waits;
        for (;;) {
            waits.assign({{wakeRead, POLLIN, 0}, {listener, POLLIN, 0}});
            for (const Connection& c : connections)
                waits.push_back({c.socket, POLLIN, 0});
            if (poll(waits.data(), waits.size(), -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (waits[0].revents != 0)
                return;
            // Connections are read in the order they were accepted, so one sender's posts keep their order.
            for (std::size_t i = connections.size(); i-- > 0;)
                if (waits[i + 2].revents != 0 && !Read(connections[i])) {
                    close(connections[i].socket);
                    connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
                }
            if (waits[1].revents != 0)
                Accept();
        }
    }

    void Accept()
    {
        const int s = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s < 0)
            return;
        if (!SameUser(s) || connections.size() >= MaxConnections) {
            close(s);
            return;
        }
        connections.push_back({s, {}});
    }

    // False when the connection is to be closed.
    bool Read(Connection& c)
    {
        char buffer[512];
        const ssize_t got = recv(c.socket, buffer, sizeof buffer, 0);
        if (got <= 0)
            return got < 0 && (errno == EAGAIN || errno == EINTR);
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
                std::uint32_t message = 0;
                std::uint64_t wParam = 0;
                std::int64_t lParam = 0;
                const char* body = c.pending.data() + used + 1;
                std::memcpy(&message, body, 4);
                std::memcpy(&wParam, body + 4, 8);
                std::memcpy(&lParam, body + 12, 8);
                target.PostMessage(message, static_cast<std::uintptr_t>(wParam),
                                   static_cast<std::intptr_t>(lParam));
                used += 1 + PostBodySize;
            } else {
                return false;
            }
        }
        c.pending.erase(0, used);
        return c.pending.size() < MaxPendingBytes;
    }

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
    std::vector<Connection> connections;
    std::thread thread;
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

SocketMessageLink::SocketMessageLink()
{
    if (const auto runtime = UserRuntimeFolder())
        folder = PrivateFolderIn(*runtime, "link").value_or(std::filesystem::path{});
}

SocketMessageLink::SocketMessageLink(std::filesystem::path folder) : folder(std::move(folder)) {}

SocketMessageLink::~SocketMessageLink() = default;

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
    return std::make_unique<PublishedWindow>(path, listener, wake[0], wake[1], className, title, userData,
                                             target);
}

MessageTarget* SocketMessageLink::TargetFor(const std::filesystem::path& socket)
{
    std::lock_guard lock(mutex);
    auto& remote = remotes[socket];
    if (!remote)
        remote = std::make_unique<RemoteWindow>(socket);
    return remote.get();
}

template <class Match> MessageTarget* SocketMessageLink::Find(Match match)
{
    if (folder.empty())
        return nullptr;
    const std::string ownPrefix = std::to_string(getpid()) + '-';
    std::vector<std::filesystem::path> sockets;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".sock" && name.rfind(ownPrefix, 0) != 0)
            sockets.push_back(entry.path());
    }
    std::sort(sockets.begin(), sockets.end());
    for (const std::filesystem::path& path : sockets) {
        int s = -1;
        const Connected connected = ConnectTo(path, s);
        if (connected == Connected::Stale)
            unlink(path.c_str());
        if (connected != Connected::Yes)
            continue;
        Description found;
        const bool answered =
            SendAll(s, &QueryRequest, 1) &&
            ReceiveAll(s, reinterpret_cast<char*>(&found.userData), sizeof found.userData) &&
            GetString(s, found.className) && GetString(s, found.title);
        close(s);
        if (answered && match(found))
            return TargetFor(path);
    }
    return nullptr;
}

MessageTarget* SocketMessageLink::FindByUserData(std::uint32_t userData)
{
    return Find([userData](const Description& d) { return d.userData == userData; });
}

MessageTarget* SocketMessageLink::FindByTitle(const std::string& className, const std::string& title)
{
    return Find([&](const Description& d) { return d.className == className && d.title == title; });
}

} // namespace platform::linux_desktop
