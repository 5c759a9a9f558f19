#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

namespace platform {

// Answers "--help" and "--version" before anything else of the program starts (no display is needed for
// them): the text goes to standard output and the result is the exit status. Any other argument is left to
// the toolkit; none when neither was asked for. The initial thread.
inline std::optional<int> AnswerInfoOptions(int argc, char** argv, std::string_view versionLine,
                                            std::string_view helpText)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "--version") {
            const std::string_view text = argument == "--help" ? helpText : versionLine;
            std::fwrite(text.data(), 1, text.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}

} // namespace platform
