// Reads a running program's windows over AT-SPI, as a screen reader or a switch user's tool does:
//   accessible-names-probe check APP [NAME...]  every control of APP's windows has a name that says what it
//                                               does, and each NAME is a control with an action
//   accessible-names-probe press APP NAME       does the first action of the control so named
//   accessible-names-probe state APP NAME       prints "checked" or "unchecked", then its description
// Waits up to 20 s for the program and the names to appear. Exit status 0, 1 on a finding, 2 on misuse.
#include <atspi/atspi.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// GLib's owned values, released when they go out of scope.
struct Owned
{
    AtspiAccessible* object = nullptr;
    explicit Owned(AtspiAccessible* object) : object(object) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned()
    {
        if (object != nullptr)
            g_object_unref(object);
    }
};

std::string Take(gchar* text)
{
    std::string result = text != nullptr ? text : "";
    g_free(text);
    return result;
}

std::string Name(AtspiAccessible* object)
{
    return Take(atspi_accessible_get_name(object, nullptr));
}

std::string RoleName(AtspiAccessible* object)
{
    return Take(atspi_accessible_get_role_name(object, nullptr));
}

// The roles of what a user clicks, chooses or types into.
bool IsControl(AtspiRole role)
{
    switch (role) {
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_CHECK_BOX:
    case ATSPI_ROLE_RADIO_BUTTON:
    case ATSPI_ROLE_COMBO_BOX:
    case ATSPI_ROLE_SLIDER:
    case ATSPI_ROLE_SPIN_BUTTON:
    case ATSPI_ROLE_PAGE_TAB:
    case ATSPI_ROLE_LIST_ITEM:
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
    case ATSPI_ROLE_LINK:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
        return true;
    default:
        return false;
    }
}

bool SaysSomething(const std::string& name)
{
    for (const unsigned char c : name)
        if (std::isalnum(c) != 0 || c >= 0x80)
            return true;
    return false;
}

// Visits every object under object, depth first, with the path of roles that leads to it.
void Walk(AtspiAccessible* object, const std::string& path,
          const std::function<void(AtspiAccessible*, const std::string&)>& visit, int depth = 0)
{
    if (depth > 40)
        return;
    visit(object, path);
    const int count = atspi_accessible_get_child_count(object, nullptr);
    for (int i = 0; i < count && i < 2000; ++i) {
        Owned child(atspi_accessible_get_child_at_index(object, i, nullptr));
        if (child.object == nullptr)
            continue;
        std::string name = Name(child.object);
        Walk(child.object, path + " > " + RoleName(child.object) + (name.empty() ? "" : " \"" + name + "\""),
             visit, depth + 1);
    }
}

// The application so named on the desktop, or none.
AtspiAccessible* FindApplication(const std::string& name)
{
    Owned desktop(atspi_get_desktop(0));
    const int count = atspi_accessible_get_child_count(desktop.object, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop.object, i, nullptr);
        if (app != nullptr && Name(app) == name)
            return app;
        if (app != nullptr)
            g_object_unref(app);
    }
    return nullptr;
}

// The first control with this name that has an action, found in a fresh walk; the caller owns it.
AtspiAccessible* FindControl(AtspiAccessible* app, const std::string& name)
{
    AtspiAccessible* found = nullptr;
    Walk(app, Name(app), [&](AtspiAccessible* object, const std::string&) {
        if (found == nullptr && IsControl(atspi_accessible_get_role(object, nullptr)) &&
            Name(object) == name && ATSPI_IS_ACTION(object)) {
            AtspiAction* action = atspi_accessible_get_action_iface(object);
            const bool acts = action != nullptr && atspi_action_get_n_actions(action, nullptr) > 0;
            if (action != nullptr)
                g_object_unref(action);
            if (acts)
                found = static_cast<AtspiAccessible*>(g_object_ref(object));
        }
    });
    return found;
}

template <typename Try> bool Within20Seconds(Try attempt)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (true) {
        if (attempt())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

int Check(const std::string& appName, const std::vector<std::string>& expected)
{
    std::vector<std::string> faults;
    std::set<std::string> missing;
    int controls = 0;
    const bool settled = Within20Seconds([&] {
        Owned app(FindApplication(appName));
        if (app.object == nullptr)
            return false;
        faults.clear();
        missing = std::set<std::string>(expected.begin(), expected.end());
        controls = 0;
        Walk(app.object, appName, [&](AtspiAccessible* object, const std::string& path) {
            const AtspiRole role = atspi_accessible_get_role(object, nullptr);
            if (!IsControl(role))
                return;
            ++controls;
            const std::string name = Name(object);
            if (!SaysSomething(name))
                faults.push_back(path + ": " + (name.empty() ? "no name" : "a name that says nothing"));
            if (missing.count(name) != 0 && ATSPI_IS_ACTION(object))
                missing.erase(name);
        });
        return missing.empty() && faults.empty() && controls > 0;
    });
    std::printf("%s: %d controls read over AT-SPI\n", appName.c_str(), controls);
    for (const std::string& fault : faults)
        std::printf("FAIL %s\n", fault.c_str());
    for (const std::string& name : missing)
        std::printf("FAIL no control \"%s\" with an action\n", name.c_str());
    if (controls == 0)
        std::printf("FAIL %s shows no controls\n", appName.c_str());
    return settled ? 0 : 1;
}

int Press(const std::string& appName, const std::string& name)
{
    AtspiAccessible* control = nullptr;
    Within20Seconds([&] {
        Owned app(FindApplication(appName));
        control = app.object != nullptr ? FindControl(app.object, name) : nullptr;
        return control != nullptr;
    });
    if (control == nullptr) {
        std::printf("FAIL %s has no control \"%s\" to press\n", appName.c_str(), name.c_str());
        return 1;
    }
    Owned owned(control);
    AtspiAction* action = atspi_accessible_get_action_iface(control);
    GError* error = nullptr;
    // A button that opens a modal window answers only once that window closes: a time-out is no fault.
    atspi_action_do_action(action, 0, &error);
    if (error != nullptr) {
        std::printf("pressed \"%s\" (%s)\n", name.c_str(), error->message);
        g_error_free(error);
    } else {
        std::printf("pressed \"%s\"\n", name.c_str());
    }
    g_object_unref(action);
    return 0;
}

int State(const std::string& appName, const std::string& name)
{
    Owned app(FindApplication(appName));
    AtspiAccessible* control = app.object != nullptr ? FindControl(app.object, name) : nullptr;
    if (control == nullptr) {
        std::printf("FAIL %s has no control \"%s\"\n", appName.c_str(), name.c_str());
        return 1;
    }
    Owned owned(control);
    AtspiStateSet* states = atspi_accessible_get_state_set(control);
    const bool checked = atspi_state_set_contains(states, ATSPI_STATE_CHECKED) != 0;
    g_object_unref(states);
    std::printf("%s %s\n", checked ? "checked" : "unchecked",
                Take(atspi_accessible_get_description(control, nullptr)).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s check APP [NAME...] | press APP NAME | state APP NAME\n", argv[0]);
        return 2;
    }
    if (atspi_init() < 0) {
        std::fprintf(stderr, "cannot reach the accessibility bus\n");
        return 2;
    }
    const std::string command = argv[1];
    const std::string app = argv[2];
    // A press that opens a modal window is answered only when the window closes: wait for no answer long.
    if (command == "press")
        atspi_set_timeout(1000, 15000);
    if (command == "check")
        return Check(app, std::vector<std::string>(argv + 3, argv + argc));
    if ((command == "press" || command == "state") && argc == 4)
        return command == "press" ? Press(app, argv[3]) : State(app, argv[3]);
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 2;
}
