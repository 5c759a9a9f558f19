#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class MessageTarget;
}

namespace tessaly::speech {

class CSpeechReco;

// The string id of "The speech recognition engine could not be initialized. ..."
inline constexpr int SpeechFailedMessageId = 2011;

// Turns spoken commands on (Start with the main window and UM_COMMAND) or off (Stop, 0). A negative result of
// Start is returned, and with report set showMessage gets SpeechFailedMessageId first. Window thread.
int SetSpeech(CSpeechReco& recognizer, platform::MessageTarget& mainWindow, bool on, bool report,
              const std::function<void(int stringId)>& showMessage);

} // namespace tessaly::speech
