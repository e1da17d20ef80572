#pragma once

#include <cstddef>
#include <cstdint>

namespace file
{
// CRC-32 with the ZIP/zlib polynomial. Pass the previous result to continue a checksum
// over several blocks; start with 0.
std::uint32_t zipChecksum(const void* data, std::size_t numBytes, std::uint32_t previous = 0);
} // namespace file
