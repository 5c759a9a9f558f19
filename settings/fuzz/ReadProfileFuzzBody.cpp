#include "ReadProfileFuzzBody.h"

#include "../tests/TestRecords.h"
#include "AtomicFile.h"
#include "ProfileFormat.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace tessaly::fuzz {

namespace {

// One scratch file per process, so parallel fuzzing jobs do not share it.
const std::filesystem::path& ScratchFile()
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tessaly-fuzz-" + std::to_string(::getpid()) + ".xml");
    return file;
}

} // namespace

void ReadProfileBytes(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    test::OwnedRecords owned;
    test::RecordedMessages messages;
    ReadProfile(ScratchFile(), owned.records, messages);

    // Whatever was read must be written as a profile that reads back completely, and from then on
    // writing and reading change nothing (the first read may still normalise values, Preset 0 to 1).
    DiskWriter disk;
    test::OwnedRecords second;
    test::OwnedRecords third;
    if (!WriteFileAtomically(ScratchFile(), ProfileText(owned.records), disk) ||
        !ReadProfile(ScratchFile(), second.records, messages))
        std::abort();
    const std::string text = ProfileText(second.records);
    if (!WriteFileAtomically(ScratchFile(), text, disk) ||
        !ReadProfile(ScratchFile(), third.records, messages) || ProfileText(third.records) != text)
        std::abort();
}

} // namespace tessaly::fuzz
