#include "RuntimeFolder.h"
#include "SocketMessageLink.h"
#include "TestSupport.h"
#include "platform/OwnInputTag.h"
#include "platform/WindowMessages.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace platform::linux_desktop::test {
namespace {

namespace fs = std::filesystem;

// A temporary folder of the test's own, mode 0700.
struct TemporaryFolder
{
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "link-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { fs::remove_all(path); }
    fs::path path;
};

// The link peer program, run as another process and driven line by line.
class Peer
{
public:
    explicit Peer(const fs::path& folder)
    {
        int in[2];
        int out[2];
        EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        const std::string folderText = folder.string();
        char* argv[] = {const_cast<char*>(LINK_PEER), const_cast<char*>(folderText.c_str()), nullptr};
        EXPECT_EQ(posix_spawn(&pid, LINK_PEER, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toPeer = in[1];
        fromPeer = out[0];
    }
    ~Peer()
    {
        close(toPeer);
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(fromPeer);
    }

    void Send(const std::string& line)
    {
        const std::string text = line + '\n';
        ASSERT_EQ(write(toPeer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // The peer's next line; empty when it says nothing within three seconds.
    std::string Line()
    {
        for (;;) {
            if (const auto end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            pollfd wait{fromPeer, POLLIN, 0};
            char chunk[256];
            if (poll(&wait, 1, 3000) <= 0)
                return {};
            const ssize_t got = read(fromPeer, chunk, sizeof chunk);
            if (got <= 0)
                return {};
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void Crash()
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
    int toPeer = -1;
    int fromPeer = -1;
    std::string buffer;
};

TEST(MessageLink, TheOtherProgramIsFoundByItsMarkerOnlyWhileItsWindowIsShown)
{
    TemporaryFolder folder;
    SocketMessageLink link(folder.path);
    Peer tessaly(folder.path);
    ASSERT_EQ(tessaly.Line(), "ready");

    EXPECT_EQ(link.FindByUserData(OwnInputTag), nullptr) << "hidden in the tray";
    tessaly.Send("show");
    ASSERT_EQ(tessaly.Line(), "ok");
    MessageTarget* found = link.FindByUserData(OwnInputTag);
    ASSERT_NE(found, nullptr);
    found->PostMessage(UM_DWELL_HELLO, 1, 0);
    found->PostMessage(UM_DWELL_REPLY, 1, -7);
    EXPECT_EQ(tessaly.Line(), "message 32769 1 0");
    EXPECT_EQ(tessaly.Line(), "message 32772 1 -7");

    tessaly.Send("hide");
    ASSERT_EQ(tessaly.Line(), "ok");
    EXPECT_EQ(link.FindByUserData(OwnInputTag), nullptr);
    // Its own windows are never found: a program does not find itself.
    PostedQueue own;
    auto ownWindow = link.Publish("TessalyWindow", "Tessaly", OwnInputTag, own);
    EXPECT_EQ(link.FindByUserData(OwnInputTag), nullptr);
}

TEST(MessageLink, OstrevoIsFoundByClassAndTitleAndItsMessagesArriveInOrder)
{
    TemporaryFolder folder;
    SocketMessageLink link(folder.path);
    Peer tessaly(folder.path);
    ASSERT_EQ(tessaly.Line(), "ready");
    tessaly.Send("post-ostrevo 32773 1");
    EXPECT_EQ(tessaly.Line(), "none");

    PostedQueue toolbar;
    auto published = link.Publish("#32770", "Ostrevo", 0, toolbar);
    ASSERT_NE(published, nullptr);
    for (const char* line : {"post-ostrevo 32773 1", "post-ostrevo 32773 2", "post-ostrevo 32771 9"}) {
        tessaly.Send(line);
        EXPECT_EQ(tessaly.Line(), "posted");
    }
    EXPECT_EQ(toolbar.Next(), (Posted{UM_DWELL_COMMAND, 1, 0}));
    EXPECT_EQ(toolbar.Next(), (Posted{UM_DWELL_COMMAND, 2, 0}));
    EXPECT_EQ(toolbar.Next(), (Posted{UM_DWELL_QUERY, 9, 0}));

    // Another title is not Ostrevo.
    published->SetTitle("Ostrevo Options");
    tessaly.Send("post-ostrevo 32773 1");
    EXPECT_EQ(tessaly.Line(), "none");
}

TEST(MessageLink, ACrashedProgramLeavesNothingToFind)
{
    TemporaryFolder folder;
    SocketMessageLink link(folder.path);
    Peer tessaly(folder.path);
    ASSERT_EQ(tessaly.Line(), "ready");
    tessaly.Send("show");
    ASSERT_EQ(tessaly.Line(), "ok");
    MessageTarget* found = link.FindByUserData(OwnInputTag);
    ASSERT_NE(found, nullptr);
    tessaly.Crash();
    // Posting to a window that has gone is silently dropped, as posting to a closed window fails.
    found->PostMessage(UM_DWELL_HELLO, 1, 0);
    EXPECT_EQ(link.FindByUserData(OwnInputTag), nullptr);
    EXPECT_TRUE(fs::is_empty(folder.path)) << "the stale socket is removed";
}

TEST(MessageLink, AConnectionFromAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    TemporaryFolder folder;
    SocketMessageLink link(folder.path);
    PostedQueue window;
    auto published = link.Publish("TessalyWindow", "Tessaly", OwnInputTag, window);
    ASSERT_NE(published, nullptr);
    // The folder already keeps others out; open it up so that only the credentials check stands.
    fs::path socketPath;
    for (const auto& entry : fs::directory_iterator(folder.path))
        socketPath = entry.path();
    ASSERT_EQ(chmod(folder.path.c_str(), 0711), 0);
    ASSERT_EQ(chmod(socketPath.c_str(), 0666), 0);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Another user posts UM_DWELL_QUIT with the link's framing; 10 means it could not even connect.
        if (setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
            _exit(11);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        if (connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            _exit(10);
        char frame[21] = {'P'};
        const std::uint32_t message = UM_DWELL_QUIT;
        std::memcpy(frame + 1, &message, 4);
        [[maybe_unused]] const ssize_t sent = send(s, frame, sizeof frame, MSG_NOSIGNAL);
        char answer = 0;
        // The refused connection is closed at once: the read ends without an answer.
        _exit(recv(s, &answer, 1, 0) <= 0 ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(window.Next(std::chrono::milliseconds(300)), std::nullopt);
}

// The link's clock, moved by the test.
class ManualClock final : public Clock
{
public:
    std::int64_t Counter() const override { return ms.load() * 1000; }
    std::int64_t Frequency() const override { return 1'000'000; }
    void Sleep(int) const override {}
    void Advance(std::int64_t by) { ms += by; }

private:
    std::atomic<std::int64_t> ms{1'000'000};
};

// The only socket in a folder.
fs::path OnlySocket(const fs::path& folder)
{
    fs::path found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".sock")
            found = entry.path();
    return found;
}

// A plain connection to a published window, speaking the link's framing by hand as any program could.
class RawConnection
{
public:
    explicit RawConnection(const fs::path& socketPath) : s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        connected = connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(s); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Post(std::uint32_t message, std::uint64_t wParam)
    {
        char frame[21] = {'P'};
        std::memcpy(frame + 1, &message, 4);
        std::memcpy(frame + 5, &wParam, 8);
        out.append(frame, sizeof frame);
    }
    // Sends what was posted, then a query, and waits for its answer: the window has then handled every
    // post before it. False when the window closed the connection.
    bool Flush()
    {
        out += 'Q';
        for (std::size_t sent = 0; sent < out.size();) {
            const ssize_t n = send(s, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        out.clear();
        char answer[64];
        pollfd wait{s, POLLIN, 0};
        return poll(&wait, 1, 3000) == 1 && recv(s, answer, sizeof answer, 0) > 0;
    }
    // True once the window has closed this connection (waits up to three seconds for it).
    bool ClosedByTheWindow()
    {
        pollfd wait{s, POLLIN, 0};
        char byte = 0;
        return poll(&wait, 1, 3000) == 1 && recv(s, &byte, 1, MSG_DONTWAIT) == 0;
    }
    bool connected = false;

private:
    int s;
    std::string out;
};

// A link whose clock the test moves, in a folder of its own.
class LinkOnAClock : public ::testing::Test
{
protected:
    TemporaryFolder folder;
    ManualClock clock;
    SocketMessageLink link{folder.path, clock};
};

std::size_t Drain(PostedQueue& window)
{
    std::size_t count = 0;
    while (window.Next(std::chrono::milliseconds(0)))
        ++count;
    return count;
}

// A flood from one peer reaches the window as a burst and then a steady trickle, and repeats of the same
// post close together are one post: the window's queue cannot be grown without bound.
TEST_F(LinkOnAClock, APeersPostsAreBoundedAndRepeatsCoalesced)
{
    PostedQueue window;
    auto published = link.Publish("#32770", "Tessaly", OwnInputTag, window);
    ASSERT_NE(published, nullptr);
    RawConnection peer(OnlySocket(folder.path));
    ASSERT_TRUE(peer.connected);

    for (int i = 0; i < 20000; ++i)
        peer.Post(UM_STATUS_CHANGED, static_cast<std::uint64_t>(i));
    ASSERT_TRUE(peer.Flush());
    EXPECT_EQ(Drain(window), 32u) << "the burst, then nothing while no time passes";

    clock.Advance(50);
    for (int i = 0; i < 1000; ++i)
        peer.Post(UM_STATUS_CHANGED, static_cast<std::uint64_t>(i));
    ASSERT_TRUE(peer.Flush());
    EXPECT_EQ(Drain(window), 15u) << "300 a second";

    clock.Advance(1000);
    for (int i = 0; i < 3; ++i)
        peer.Post(UM_DWELL_HELLO, 1);
    ASSERT_TRUE(peer.Flush());
    EXPECT_EQ(window.Next(), (Posted{UM_DWELL_HELLO, 1, 0}));
    EXPECT_EQ(Drain(window), 0u) << "a repeat soon after is dropped";
    clock.Advance(100);
    peer.Post(UM_DWELL_HELLO, 1);
    ASSERT_TRUE(peer.Flush());
    EXPECT_EQ(window.Next(), (Posted{UM_DWELL_HELLO, 1, 0})) << "the same post later is a new one";
}

// Tessaly tells Ostrevo the pointer's place at every frame of a fast camera (120 a second), and its
// commands go over the same connection: the bound is for floods, so neither a place nor a command is lost.
TEST_F(LinkOnAClock, APeerPostingAtAFastCamerasFrameRateLosesNothing)
{
    constexpr std::uint32_t PointerAt = 0x8006;
    PostedQueue toolbar;
    auto published = link.Publish("#32770", "Ostrevo", 0, toolbar);
    ASSERT_NE(published, nullptr);
    RawConnection peer(OnlySocket(folder.path));
    ASSERT_TRUE(peer.connected);

    std::size_t sent = 0;
    for (int frame = 0; frame < 240; ++frame) {
        peer.Post(PointerAt, static_cast<std::uint64_t>(frame));
        ++sent;
        if (frame % 60 == 59) {
            peer.Post(UM_DWELL_COMMAND, static_cast<std::uint64_t>(frame));
            ++sent;
        }
        ASSERT_TRUE(peer.Flush());
        clock.Advance(8);
    }
    EXPECT_EQ(Drain(toolbar), sent);
}

// Connections that say nothing neither lock out another program nor stay for ever.
TEST_F(LinkOnAClock, IdleConnectionsLockNobodyOutAndAreClosed)
{
    PostedQueue toolbar;
    auto published = link.Publish("#32770", "Ostrevo", 0, toolbar);
    ASSERT_NE(published, nullptr);
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 40; ++i) {
        idle.push_back(std::make_unique<RawConnection>(OnlySocket(folder.path)));
        ASSERT_TRUE(idle.back()->connected);
    }

    Peer tessaly(folder.path);
    ASSERT_EQ(tessaly.Line(), "ready");
    tessaly.Send("post-ostrevo 32773 1");
    EXPECT_EQ(tessaly.Line(), "posted");
    EXPECT_EQ(toolbar.Next(), (Posted{UM_DWELL_COMMAND, 1, 0}));
    EXPECT_TRUE(idle.front()->ClosedByTheWindow()) << "the one quiet longest made room";

    // Ten quiet seconds close the rest; the next connection's arrival sweeps them.
    clock.Advance(10000);
    RawConnection late(OnlySocket(folder.path));
    ASSERT_TRUE(late.Flush());
    EXPECT_TRUE(idle.back()->ClosedByTheWindow());
    tessaly.Send("post-ostrevo 32773 2");
    EXPECT_EQ(tessaly.Line(), "posted");
    EXPECT_EQ(toolbar.Next(), (Posted{UM_DWELL_COMMAND, 2, 0}));
}

// A window that takes queries but never answers holds a search up only once, briefly, and is skipped by
// the next searches for a while; the other windows are still found.
TEST_F(LinkOnAClock, ASilentWindowHoldsTheSearchOnlyOnce)
{
    Peer tessaly(folder.path);
    ASSERT_EQ(tessaly.Line(), "ready");
    tessaly.Send("show");
    ASSERT_EQ(tessaly.Line(), "ok");

    // Sorted before the real window, listening but never accepting.
    const fs::path silentPath = folder.path / "1-1.sock";
    const int silent = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, silentPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 64), 0);
    const auto connectionsMade = [silent] {
        int count = 0;
        for (int s; (s = accept4(silent, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ++count)
            close(s);
        return count;
    };

    EXPECT_NE(link.FindByUserData(OwnInputTag), nullptr);
    EXPECT_EQ(connectionsMade(), 1);
    EXPECT_NE(link.FindByUserData(OwnInputTag), nullptr);
    EXPECT_EQ(connectionsMade(), 0) << "skipped while it is known to be silent";
    clock.Advance(5000);
    EXPECT_NE(link.FindByUserData(OwnInputTag), nullptr);
    EXPECT_EQ(connectionsMade(), 1) << "asked again after a while";
    close(silent);
}

// A second start waits for a first window that answers late (a loaded machine), where a running window's
// search gives up after a moment.
TEST_F(LinkOnAClock, ASecondStartWaitsForALateAnswer)
{
    const fs::path latePath = folder.path / "1-1.sock";
    const int late = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, latePath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(late, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(late, 4), 0);
    std::promise<void> answerNow;
    std::thread window([late, answer = answerNow.get_future()]() mutable {
        const int s = accept4(late, nullptr, nullptr, SOCK_CLOEXEC);
        char query = 0;
        if (s < 0 || recv(s, &query, 1, 0) != 1)
            return;
        answer.wait();
        // The window's description as the link writes it: user data, then class and title with their sizes.
        std::string reply;
        const std::uint32_t data = OwnInputTag;
        reply.append(reinterpret_cast<const char*>(&data), sizeof data);
        for (const std::string text : {"#32770", "Tessaly"}) {
            const auto size = static_cast<std::uint16_t>(text.size());
            reply.append(reinterpret_cast<const char*>(&size), sizeof size);
            reply += text;
        }
        send(s, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(s);
    });
    auto found = std::async(std::launch::async,
                            [this] { return link.FindByUserData(OwnInputTag, SecondStartPatience); });
    EXPECT_EQ(found.wait_for(std::chrono::milliseconds(600)), std::future_status::timeout)
        << "the second start gave up as soon as a running window's search does";
    answerNow.set_value();
    EXPECT_NE(found.get(), nullptr);
    window.join();
    close(late);
}

TEST(RuntimeFolder, OnlyAPrivateFolderOfTheUserIsTrusted)
{
    TemporaryFolder base;
    const auto made = PrivateFolderIn(base.path, "quillon");
    ASSERT_TRUE(made.has_value());
    struct stat info
    {};
    ASSERT_EQ(stat(made->c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(PrivateFolderIn(base.path, "quillon"), made) << "an existing private folder is used again";

    fs::create_directory(base.path / "open");
    chmod((base.path / "open").c_str(), 0755);
    EXPECT_EQ(PrivateFolderIn(base.path, "open"), std::nullopt);
    fs::create_directory_symlink(*made, base.path / "link");
    EXPECT_EQ(PrivateFolderIn(base.path, "link"), std::nullopt);
    std::ofstream(base.path / "file") << "x";
    EXPECT_EQ(PrivateFolderIn(base.path, "file"), std::nullopt);
}

} // namespace
} // namespace platform::linux_desktop::test
