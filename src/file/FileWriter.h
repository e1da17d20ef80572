#pragma once

#include "file/SafeFileSaver.h"

#include <juce_core/juce_core.h>

namespace file
{
// The base of every writer: it stores the record it was given at construction and returns
// a write error code (FileErrorCodes.h). Files are saved through a SafeFileSaver, so the old
// file stays whole until the new one is complete.
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    virtual int write(const juce::File& file) = 0;

    // Lets tests put a saver that fails on purpose in place of the real one.
    void useSaver(SafeFileSaver& replacement) { saver = &replacement; }

protected:
    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    SafeFileSaver& getSaver() const { return *saver; }

private:
    SafeFileSaver* saver = &SafeFileSaver::standard();
};
} // namespace file
