#include "AtspiAccessibility.h"

#include <atspi/atspi.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace platform::atspi {

namespace {

// One owned reference of an AT-SPI object.
class Ref
{
public:
    Ref() = default;
    explicit Ref(AtspiAccessible* object) : object(object) {}
    ~Ref()
    {
        if (object != nullptr)
            g_object_unref(object);
    }
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept
    {
        std::swap(object, other.object);
        return *this;
    }
    AtspiAccessible* get() const { return object; }
    AtspiAccessible* release() { return std::exchange(object, nullptr); }
    explicit operator bool() const { return object != nullptr; }

private:
    AtspiAccessible* object = nullptr;
};

// Takes away an error a call reported: the call failed.
bool Failed(GError*& error)
{
    if (error == nullptr)
        return false;
    g_error_free(error);
    error = nullptr;
    return true;
}

std::optional<AtspiRole> RoleOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (Failed(error))
        return std::nullopt;
    return role;
}

std::optional<AtspiRect> ExtentsOf(AtspiAccessible* object)
{
    AtspiComponent* component = atspi_accessible_get_component_iface(object);
    if (component == nullptr)
        return std::nullopt;
    GError* error = nullptr;
    AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    if (Failed(error) || rect == nullptr)
        return std::nullopt;
    const AtspiRect result = *rect;
    g_free(rect);
    return result;
}

bool Contains(const AtspiRect& r, Point p)
{
    return r.width > 0 && r.height > 0 && p.x >= r.x && p.x < r.x + r.width && p.y >= r.y &&
           p.y < r.y + r.height;
}

bool IsShowing(AtspiAccessible* object)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(object);
    if (states == nullptr)
        return false;
    const bool showing = atspi_state_set_contains(states, ATSPI_STATE_SHOWING) != FALSE;
    g_object_unref(states);
    return showing;
}

int ChildCount(AtspiAccessible* object)
{
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    return Failed(error) ? 0 : count;
}

Ref ChildAt(AtspiAccessible* object, int index)
{
    GError* error = nullptr;
    Ref child(atspi_accessible_get_child_at_index(object, index, &error));
    if (Failed(error))
        return {};
    return child;
}

AccessibleName NameOf(AtspiAccessible* object, std::string& name)
{
    GError* error = nullptr;
    gchar* text = atspi_accessible_get_name(object, &error);
    if (Failed(error))
        return AccessibleName::Failed;
    const bool named = text != nullptr && text[0] != '\0';
    if (named)
        name.assign(text);
    g_free(text);
    return named ? AccessibleName::Named : AccessibleName::NoName;
}

} // namespace

int RoleFor(int atspiRole)
{
    switch (atspiRole) {
    case ATSPI_ROLE_PUSH_BUTTON:
        return AccessibleRole::PushButton;
    case ATSPI_ROLE_CHECK_BOX:
        return AccessibleRole::CheckButton;
    case ATSPI_ROLE_RADIO_BUTTON:
        return AccessibleRole::RadioButton;
    case ATSPI_ROLE_TOGGLE_BUTTON:
    case ATSPI_ROLE_PUSH_BUTTON_MENU:
        return AccessibleRole::SplitButton;
    case ATSPI_ROLE_PAGE_TAB:
        return AccessibleRole::PageTab;
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
    case ATSPI_ROLE_TEAROFF_MENU_ITEM:
        return AccessibleRole::MenuItem;
    case ATSPI_ROLE_LIST_ITEM:
        return AccessibleRole::ListItem;
    case ATSPI_ROLE_TREE_ITEM:
        return AccessibleRole::OutlineItem;
    case ATSPI_ROLE_ARROW:
        return AccessibleRole::Indicator;
    case ATSPI_ROLE_SCROLL_BAR:
        return AccessibleRole::ScrollBar;
    case ATSPI_ROLE_SLIDER:
        return AccessibleRole::Slider;
    default:
        return 1000 + atspiRole;
    }
}

AtspiAccessibility::AtspiAccessibility(std::chrono::milliseconds budget) : budget(budget)
{
    // atspi_init answers 0 the first time, 1 when the library was set up already.
    const int init = atspi_init();
    if (init > 1)
        return;
    // Each D-Bus call waits at most the whole budget, so one hung application costs one budget.
    const int timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(budget.count(), 1));
    atspi_set_timeout(timeoutMs, timeoutMs);
    Ref desktop(atspi_get_desktop(0));
    connected = static_cast<bool>(desktop);
}

AtspiAccessibility::~AtspiAccessibility()
{
    ForgetHit();
    if (iconList != nullptr)
        g_object_unref(iconList);
}

void AtspiAccessibility::ForgetHit()
{
    if (part != nullptr)
        g_object_unref(part);
    if (element != nullptr)
        g_object_unref(element);
    part = nullptr;
    element = nullptr;
}

AtspiAccessible* AtspiAccessibility::WindowAt(Point point, Clock::time_point deadline)
{
    Ref desktop(atspi_get_desktop(0));
    if (!desktop)
        return nullptr;
    // Without stacking order from AT-SPI, the active window wins over other showing windows at the point.
    Ref found;
    const int apps = ChildCount(desktop.get());
    for (int a = 0; a < apps && Clock::now() < deadline; ++a) {
        Ref app = ChildAt(desktop.get(), a);
        if (!app)
            continue;
        const int windows = ChildCount(app.get());
        for (int w = 0; w < windows && Clock::now() < deadline; ++w) {
            Ref window = ChildAt(app.get(), w);
            if (!window || !IsShowing(window.get()))
                continue;
            const auto extents = ExtentsOf(window.get());
            if (!extents || !Contains(*extents, point))
                continue;
            AtspiStateSet* states = atspi_accessible_get_state_set(window.get());
            const bool active = states != nullptr && atspi_state_set_contains(states, ATSPI_STATE_ACTIVE);
            if (states != nullptr)
                g_object_unref(states);
            if (active)
                return window.release();
            if (!found)
                found = std::move(window);
        }
    }
    return found.release();
}

void AtspiAccessibility::Housekeep()
{
    if (!connected)
        return;
    // The library's D-Bus connections and its cache updates are served by GLib's default context. The
    // program leaves that context to this thread (Qt runs without GLib's event loop), so the library is
    // only ever used on one thread; a context another thread holds is left alone.
    for (int i = 0; i < 256 && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

std::optional<AccessibleHit> AtspiAccessibility::ElementAt(Point point)
{
    ForgetHit();
    if (!connected)
        return std::nullopt;
    // The signals that came in meanwhile update the library's cache before it is read.
    Housekeep();
    const Clock::time_point deadline = Clock::now() + budget;
    Ref current(WindowAt(point, deadline));
    if (!current)
        return std::nullopt;
    // Down to the deepest element at the point; a bounded depth guards against a tree with a loop.
    for (int depth = 0; depth < 64; ++depth) {
        if (Clock::now() >= deadline)
            return std::nullopt;
        AtspiComponent* component = atspi_accessible_get_component_iface(current.get());
        if (component == nullptr)
            break;
        GError* error = nullptr;
        Ref child(atspi_component_get_accessible_at_point(component, point.x, point.y,
                                                          ATSPI_COORD_TYPE_SCREEN, &error));
        g_object_unref(component);
        if (Failed(error) || !child || child.get() == current.get())
            break;
        current = std::move(child);
    }
    if (Clock::now() >= deadline)
        return std::nullopt;

    AccessibleHit hit;
    GError* error = nullptr;
    Ref parent(atspi_accessible_get_parent(current.get(), &error));
    Failed(error);
    const auto parentRole = parent ? RoleOf(parent.get()) : std::nullopt;
    if (parentRole == ATSPI_ROLE_SCROLL_BAR || parentRole == ATSPI_ROLE_SLIDER) {
        const int index = atspi_accessible_get_index_in_parent(current.get(), &error);
        if (Failed(error) || index < 0)
            return std::nullopt;
        hit.childId = index + 1;
        part = current.release();
        element = parent.release();
    } else {
        hit.childId = AccessibleChildSelf;
        element = current.release();
    }
    if (const auto extents = ExtentsOf(part != nullptr ? part : element); extents && Clock::now() < deadline)
        hit.bounds = AccessibleBounds{extents->x, extents->y, extents->width, extents->height};
    hit.element = ++hitSerial;
    return hit;
}

std::optional<int> AtspiAccessibility::ChildRole(const AccessibleHit& hit)
{
    if (!Current(hit))
        return std::nullopt;
    const auto role = RoleOf(part != nullptr ? part : element);
    return role ? std::optional<int>(RoleFor(*role)) : std::nullopt;
}

std::optional<int> AtspiAccessibility::ElementRole(const AccessibleHit& hit)
{
    if (!Current(hit))
        return std::nullopt;
    const auto role = RoleOf(element);
    return role ? std::optional<int>(RoleFor(*role)) : std::nullopt;
}

AccessibleName AtspiAccessibility::ParentName(const AccessibleHit& hit, std::string& name)
{
    if (!Current(hit))
        return AccessibleName::Failed;
    GError* error = nullptr;
    Ref parent(atspi_accessible_get_parent(element, &error));
    if (Failed(error) || !parent)
        return AccessibleName::Failed;
    return NameOf(parent.get(), name);
}

AtspiAccessible* AtspiAccessibility::FindDesktopIconList(Clock::time_point deadline)
{
    Ref desktop(atspi_get_desktop(0));
    if (!desktop)
        return nullptr;
    const int apps = ChildCount(desktop.get());
    for (int a = 0; a < apps && Clock::now() < deadline; ++a) {
        Ref app = ChildAt(desktop.get(), a);
        const int windows = app ? ChildCount(app.get()) : 0;
        for (int w = 0; w < windows && Clock::now() < deadline; ++w) {
            Ref window = ChildAt(app.get(), w);
            if (!window || RoleOf(window.get()) != ATSPI_ROLE_DESKTOP_FRAME)
                continue;
            // The file manager's desktop: its icons lie in a list-like view a few levels down.
            std::vector<Ref> level;
            level.push_back(std::move(window));
            for (int depth = 0; depth < 4 && !level.empty() && Clock::now() < deadline; ++depth) {
                std::vector<Ref> next;
                for (const Ref& object : level) {
                    const int children = ChildCount(object.get());
                    for (int c = 0; c < children; ++c) {
                        Ref child = ChildAt(object.get(), c);
                        if (!child)
                            continue;
                        const auto role = RoleOf(child.get());
                        if (role == ATSPI_ROLE_LAYERED_PANE || role == ATSPI_ROLE_LIST ||
                            role == ATSPI_ROLE_TABLE || role == ATSPI_ROLE_TREE_TABLE)
                            return child.release();
                        next.push_back(std::move(child));
                    }
                }
                level = std::move(next);
            }
        }
    }
    return nullptr;
}

AccessibleName AtspiAccessibility::DesktopIconListName(std::string& name)
{
    if (!connected)
        return AccessibleName::Failed;
    // Looked for once, as the desktop's icon list is taken once at start-up.
    if (!iconListSearched) {
        iconListSearched = true;
        iconList = FindDesktopIconList(Clock::now() + budget);
    }
    if (iconList == nullptr)
        return AccessibleName::Failed;
    return NameOf(iconList, name);
}

} // namespace platform::atspi
