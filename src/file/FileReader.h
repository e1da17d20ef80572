#pragma once

#include <juce_core/juce_core.h>

namespace file
{
// The base of every reader: it fills the record it was given at construction and returns
// a read error code (FileErrorCodes.h), changing the record only once the file checked out.
class FileReader
{
public:
    virtual ~FileReader() = default;
    virtual int read(const juce::File& file) = 0;

protected:
    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
};
} // namespace file
