#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaly::fuzz {

// Reads bytes as a profile file into fresh records and checks that the writer's output of whatever was
// read parses again. Aborts on a broken invariant; the sanitizers catch the rest.
void ReadProfileBytes(const std::uint8_t* data, std::size_t size);

} // namespace tessaly::fuzz
