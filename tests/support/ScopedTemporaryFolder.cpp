#include "support/ScopedTemporaryFolder.h"

#include <random>

namespace testsupport
{
namespace
{
// Test programs run side by side (ctest -j): a name that is merely free right now can be taken
// by another process at the same moment, so each folder gets a random name of its own.
juce::String uniquePrefix()
{
    std::random_device entropy;
    const auto value = (static_cast<juce::uint64>(entropy()) << 32) ^ entropy();
    return "qrvl_test_" + juce::String::toHexString(static_cast<juce::int64>(value)) + "_";
}
} // namespace

ScopedTemporaryFolder::ScopedTemporaryFolder()
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getNonexistentChildFile(uniquePrefix(), {}, false))
{
    folder.createDirectory();
}

ScopedTemporaryFolder::~ScopedTemporaryFolder()
{
    folder.deleteRecursively();
}
} // namespace testsupport
