#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tessaly::test {

// A one-connection-at-a-time HTTP server on 127.0.0.1 and an ephemeral port, for the news tests: it keeps
// every request head it gets and answers each with the body set (or the page set for its path), or holds the
// connection open without a word until it is stopped. Set it up on the test's thread; it serves on its own.
class LoopbackHttpServer
{
public:
    LoopbackHttpServer()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, 8) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback listener");
        port = ntohs(address.sin_port);
        server = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer()
    {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        // Wakes the blocked accept.
        shutdown(listener, SHUT_RDWR);
        server.join();
        close(listener);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return port; }
    void SetBody(std::string body)
    {
        const std::lock_guard lock(mutex);
        replyBody = std::move(body);
        stall = false;
    }
    // Served for requests of exactly this path instead of the body.
    void SetPage(const std::string& path, std::string page)
    {
        const std::lock_guard lock(mutex);
        pages[path] = std::move(page);
    }
    void SetStall()
    {
        const std::lock_guard lock(mutex);
        stall = true;
    }
    std::vector<std::string> Requests() const
    {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    void Serve()
    {
        for (;;) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                return;
            Answer(connection);
            close(connection);
        }
    }
    void Answer(int connection)
    {
        std::string head;
        char piece[512];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const ssize_t got = recv(connection, piece, sizeof piece, 0);
            if (got <= 0)
                return;
            head.append(piece, static_cast<std::size_t>(got));
        }
        std::unique_lock lock(mutex);
        requests.push_back(head.substr(0, head.find("\r\n\r\n")));
        if (stall) {
            wake.wait(lock, [this] { return stopping; });
            return;
        }
        const std::size_t pathStart = head.find(' ') + 1;
        const auto page = pages.find(head.substr(pathStart, head.find(' ', pathStart) - pathStart));
        const bool isPage = page != pages.end();
        const std::string& body = isPage ? page->second : replyBody;
        const std::string reply =
            std::string("HTTP/1.1 200 OK\r\nContent-Type: ") + (isPage ? "text/html" : "text/xml") +
            "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        lock.unlock();
        for (std::size_t sent = 0; sent < reply.size();) {
            const ssize_t put = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (put <= 0)
                return;
            sent += static_cast<std::size_t>(put);
        }
    }

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    bool stall = false;
    std::string replyBody;
    std::map<std::string, std::string> pages;
    std::vector<std::string> requests;
    std::thread server;
};

// A loopback port that refuses connections: bound, never listening, held while the object lives.
class RefusingPort
{
public:
    RefusingPort()
    {
        socketFd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (socketFd < 0 || bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no loopback port");
        port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(socketFd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int Port() const { return port; }

private:
    int socketFd = -1;
    int port = 0;
};

} // namespace tessaly::test
