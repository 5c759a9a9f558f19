#pragma once

#include <optional>
#include <string>

namespace tessaly::speech {

// Why an engine library was not loaded although it is there: its code would run as the user, so it is
// loaded only when no other user could have changed it.
struct EngineRefusal
{
    enum class Cause
    {
        OtherOwner,      // the file or a folder above it belongs to another user
        WritableByOthers // other users may write the file, its folder or a folder above
    };
    Cause cause;
    // The file or folder at fault.
    std::string path;
    bool operator==(const EngineRefusal&) const = default;
};

// An engine library opened for loading: the descriptor of the checked file, closed when the object goes.
class TrustedLibraryFile
{
public:
    TrustedLibraryFile() = default;
    TrustedLibraryFile(int descriptor, std::string path) : descriptor(descriptor), path(std::move(path)) {}
    ~TrustedLibraryFile();
    TrustedLibraryFile(TrustedLibraryFile&& other) noexcept;
    TrustedLibraryFile& operator=(TrustedLibraryFile&& other) noexcept;

    bool IsOpen() const { return descriptor >= 0; }
    // The path the file was asked for by, to load it by: an engine finds its folder by its own path.
    const std::string& Path() const { return path; }
    // Whether the path still names the checked file, so that what was loaded by it is what was checked.
    bool StillAtItsPath() const;

private:
    int descriptor = -1;
    std::string path;
};

// Opens the library at path when it is a regular file that it and every folder above it belong to the
// user or root and that no other user may write (a folder above the engine folder may be a shared one with
// the sticky bit, as /tmp is, when root owns it); the engine folder itself is checked as well, since an
// engine may read more files from it. Not open when the file is missing (refusal stays empty) or refused
// (refusal says why).
TrustedLibraryFile OpenTrustedLibrary(const std::string& engineFolder, const std::string& path,
                                      std::optional<EngineRefusal>& refusal);

} // namespace tessaly::speech
