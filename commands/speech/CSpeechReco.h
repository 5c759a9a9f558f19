#pragma once

#include "CHiddenWnd.h"
#include "EngineTrust.h"

#include <optional>

namespace tessaly::speech {

// A recognizer: turns heard phrases into messages posted to a target window. Window thread only.
class CSpeechReco : public CHiddenWnd
{
public:
    // The title the recognizer's window had where windows are the message targets.
    static constexpr const char* WindowTitle = "Quillon";

    using CHiddenWnd::CHiddenWnd;

    // 0 on success, a negative code (EFail) when the engine cannot be loaded.
    virtual int Start(platform::MessageTarget& target, std::uint32_t message) = 0;
    virtual void Stop() = 0;
    // Why the last Start refused an engine that is there; none when it was not refused.
    virtual std::optional<EngineRefusal> Refusal() const { return std::nullopt; }
};

// The platform's generic failure code.
inline constexpr int EFail = static_cast<int>(0x80004005u);

} // namespace tessaly::speech
