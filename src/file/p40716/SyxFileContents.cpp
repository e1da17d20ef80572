/*
 * Answers which dumps a ".syx" file held by scanning the three presence arrays; neither query
 * counts the current program slot.
 */
#include "file/p40716/SyxFileContents.h"

#include <algorithm>

namespace p40716_file
{
namespace
{
template <size_t Size>
bool anyPresent(const std::array<bool, Size>& present)
{
    return std::any_of(present.begin(), present.end(), [](bool isPresent) { return isPresent; });
}
} // namespace

bool SyxFileContents::hasNumberedDumps() const
{
    return anyPresent(programPresent) || anyPresent(scalePresent) || anyPresent(octavePresent);
}

int SyxFileContents::countPrograms() const
{
    // Counts numbered program dumps only.
    return static_cast<int>(std::count(programPresent.begin(), programPresent.end(), true));
}
} // namespace p40716_file
