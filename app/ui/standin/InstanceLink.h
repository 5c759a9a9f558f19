#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QLocalServer;

namespace tessaly::standin {

// The link between a first and a second Tessaly of one user until the Linux desktop's message link lands:
// the first listens on a local socket in the user's runtime folder; a second start asks it to bring its
// shown window forward. Window thread.
class InstanceLink final : public QObject
{
    Q_OBJECT
public:
    // The first instance: bringForward runs on the window thread for each later start.
    explicit InstanceLink(std::function<void()> bringForward);
    ~InstanceLink() override;

    // The second instance: asks the first to bring its window forward; false when none answered.
    static bool AskFirstInstance();

private:
    std::function<void()> bringForward;
    std::unique_ptr<QLocalServer> server;
};

} // namespace tessaly::standin
