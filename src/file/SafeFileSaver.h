#pragma once

#include <juce_core/juce_core.h>

namespace file
{
// Saves a file so that the previous one is never lost: the new contents go into a
// temporary file in the target's folder, which replaces the target only once it is
// complete and flushed. Returns a write error code:
// 1 an existing target could not be replaced, 2 the new file could not be created,
// 3 writing failed; with 1 and 3 the old file is unchanged.
class SafeFileSaver
{
public:
    virtual ~SafeFileSaver() = default;

    // The saver that every writer uses unless told otherwise.
    static SafeFileSaver& standard();

    int save(const juce::File& target, const juce::MemoryBlock& contents);

protected:
    // Seams for tests that interrupt a save at either step.
    virtual bool writeTemporary(juce::OutputStream& out, const juce::MemoryBlock& contents);
    virtual bool replaceTarget(const juce::TemporaryFile& temporary);
};
} // namespace file
