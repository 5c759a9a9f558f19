#include "ReadProfileFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tessaly::fuzz::ReadProfileBytes(data, size);
    return 0;
}
