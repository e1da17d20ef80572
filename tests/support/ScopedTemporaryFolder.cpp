#include "support/ScopedTemporaryFolder.h"

namespace testsupport
{
ScopedTemporaryFolder::ScopedTemporaryFolder()
    : folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                 .getNonexistentChildFile("qrvl_test_", {}, false))
{
    folder.createDirectory();
}

ScopedTemporaryFolder::~ScopedTemporaryFolder()
{
    folder.deleteRecursively();
}
} // namespace testsupport
