/*
 * Computes CRC-32 one byte at a time from a 256-entry table that is built on the first call and
 * kept in a function-local static. Inverting all bits before and after lets a result be fed back
 * in, so the checksum of A then B equals zipChecksum(B, zipChecksum(A)).
 */
#include "file/ZipChecksum.h"

#include <array>

namespace file
{
namespace
{
std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n)
    {
        auto c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
} // namespace

std::uint32_t zipChecksum(const void* data, std::size_t numBytes, std::uint32_t previous)
{
    static const auto table = makeTable();
    auto crc = previous ^ 0xFFFFFFFFu;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < numBytes; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
} // namespace file
