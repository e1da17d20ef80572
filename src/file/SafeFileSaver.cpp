/*
 * Writes the contents to a hidden temporary file beside the target, then moves it over the target,
 * mapping each failure to a write error code.
 */
#include "file/SafeFileSaver.h"

#include "file/FileErrorCodes.h"

namespace file
{
SafeFileSaver& SafeFileSaver::standard()
{
    // One shared instance, created on first use.
    static SafeFileSaver saver;
    return saver;
}

int SafeFileSaver::save(const juce::File& target, const juce::MemoryBlock& contents)
{
    if (target.isDirectory())
        return WriteErrorDeleteFile;
    if (!target.getParentDirectory().isDirectory())
        return WriteErrorOpenFile;

    // The temporary file is deleted with this object unless it has become the target.
    juce::TemporaryFile temporary(target, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out(temporary.getFile());
        if (!out.openedOk())
            return WriteErrorOpenFile;
        if (!writeTemporary(out, contents))
            return WriteErrorWriteData;
        out.flush();
        // Writes may be buffered, so a failure can show only after the flush. The inner scope
        // closes the stream before the temporary file replaces the target.
        if (out.getStatus().failed())
            return WriteErrorWriteData;
    }

    if (!replaceTarget(temporary))
        return target.existsAsFile() ? WriteErrorDeleteFile : WriteErrorOpenFile;
    return WriteErrorNoError;
}

bool SafeFileSaver::writeTemporary(juce::OutputStream& out, const juce::MemoryBlock& contents)
{
    return out.write(contents.getData(), contents.getSize());
}

bool SafeFileSaver::replaceTarget(const juce::TemporaryFile& temporary)
{
    return temporary.overwriteTargetFileWithTemporary();
}
} // namespace file
