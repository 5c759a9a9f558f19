#include "InstanceLink.h"

#include "NamedLock.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace tessaly::standin {

namespace {

QString SocketPath()
{
    return QString::fromStdString(NamedLock::RuntimeFolder()) + QStringLiteral("/tessaly-instance");
}

constexpr char RestoreRequest[] = "restore\n";

} // namespace

InstanceLink::InstanceLink(std::function<void()> bringForward)
    : bringForward(std::move(bringForward)), server(std::make_unique<QLocalServer>())
{
    // Only the holder of the instance lock gets here, so a socket file left by a crash is stale.
    QLocalServer::removeServer(SocketPath());
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->listen(SocketPath());
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().startsWith("restore") && this->bringForward)
                    this->bringForward();
                peer->disconnectFromServer();
            });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
}

InstanceLink::~InstanceLink()
{
    server->close();
}

bool InstanceLink::AskFirstInstance()
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(RestoreRequest);
    socket.waitForBytesWritten(1000);
    socket.waitForDisconnected(1000);
    return true;
}

} // namespace tessaly::standin
