// A Tessaly-like second program on the message link, for the link tests: it publishes a window titled
// "Tessaly" without the marker and obeys lines on standard input ("show", "hide", "post-ostrevo M W").
// It prints "ready", "ok", "posted" or "none", and "message M W L" for each message posted to it.
#include "SocketMessageLink.h"
#include "platform/OwnInputTag.h"

#include <iostream>
#include <mutex>
#include <sstream>
#include <string>

namespace {

std::mutex outputMutex;

void Say(const std::string& line)
{
    std::lock_guard lock(outputMutex);
    std::cout << line << std::endl;
}

class Printer final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        Say("message " + std::to_string(message) + ' ' + std::to_string(wParam) + ' ' +
            std::to_string(lParam));
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    platform::linux_desktop::SocketMessageLink link{std::filesystem::path(argv[1])};
    Printer printer;
    auto window = link.Publish("TessalyWindow", "Tessaly", 0, printer);
    if (!window)
        return 1;
    Say("ready");
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "show" || command == "hide") {
            window->SetUserData(command == "show" ? platform::OwnInputTag : 0);
            Say("ok");
        } else if (command == "post-ostrevo") {
            std::uint32_t message = 0;
            std::uintptr_t wParam = 0;
            words >> message >> wParam;
            platform::MessageTarget* ostrevo = link.FindByTitle("#32770", "Ostrevo");
            if (ostrevo != nullptr)
                ostrevo->PostMessage(message, wParam, 0);
            Say(ostrevo != nullptr ? "posted" : "none");
        }
    }
    return 0;
}
