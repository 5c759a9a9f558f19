#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

// The hot keys a keyboard hook watches, and which registered code a key event is reported as: the whole
// code when it is registered and enabled; for a click key also the plain key with Shift, Ctrl or Alt held,
// so that shift-click and ctrl-click work. Codes: virtual key in the low 16 bits, modifier flags above.
// Not locked: the hook guards it together with its own state.
class HotKeyRegistrations
{
public:
    void Clear() { entries.clear(); }

    // Code 0 is never watched; registering a code again replaces its earlier registration.
    void Set(std::uint32_t code, int enabled, int isClick)
    {
        if (code == 0)
            return;
        const Entry wanted{code, enabled != 0, isClick != 0};
        const auto same =
            std::find_if(entries.begin(), entries.end(), [code](const Entry& e) { return e.code == code; });
        if (same != entries.end())
            *same = wanted;
        else
            entries.push_back(wanted);
    }

    // The registered code to report a key event with, or 0 when the key is not a watched hot key.
    std::uint32_t ReportedCode(std::uint32_t code) const
    {
        for (const Entry& e : entries)
            if (e.enabled && e.code == code)
                return e.code;
        if (((code >> 16) & 0x7u) == 0)
            return 0;
        for (const Entry& e : entries)
            if (e.enabled && e.isClick && (e.code & 0xFFFFu) == (code & 0xFFFFu))
                return e.code;
        return 0;
    }

private:
    struct Entry
    {
        std::uint32_t code;
        bool enabled;
        bool isClick;
    };
    std::vector<Entry> entries;
};

} // namespace platform
