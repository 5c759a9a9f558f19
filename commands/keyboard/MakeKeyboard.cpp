#include "MakeKeyboard.h"

#include "CW2Kkeyboard.h"

namespace tessaly {

std::unique_ptr<CKeyboard> MakeKeyboard(int platformKind, platform::KeyboardHook& hook,
                                        KeyboardDriver* driver, KeyboardPolling polling)
{
    switch (platformKind) {
    case 0:
        return std::make_unique<CW2Kkeyboard>(hook);
    case 3:
    case 4:
        if (driver == nullptr)
            return nullptr;
        return std::make_unique<CW9xkeyboard>(*driver, hook, polling);
    default:
        return nullptr;
    }
}

bool HasClickProcessor(int platformKind)
{
    return platformKind == 0 || platformKind == 3 || platformKind == 4;
}

} // namespace tessaly
