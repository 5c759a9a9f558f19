#include "SetSpeech.h"

#include "CSpeechReco.h"

#include "platform/WindowMessages.h"

namespace tessaly::speech {

int SetSpeech(CSpeechReco& recognizer, platform::MessageTarget& mainWindow, bool on, bool report,
              const std::function<void(int stringId)>& showMessage)
{
    if (!on) {
        recognizer.Stop();
        return 0;
    }
    const int result = recognizer.Start(mainWindow, platform::UM_COMMAND);
    if (result < 0 && report && showMessage)
        showMessage(SpeechFailedMessageId);
    return result;
}

} // namespace tessaly::speech
