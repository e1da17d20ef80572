/*
 * Puts a dot in front of an extension and swaps it onto file names: "song.v2.txt" with "prg"
 * becomes "song.v2.prg" in the same folder.
 */
#include "file/FileExtensionChecker.h"

namespace file
{
FileExtensionChecker::FileExtensionChecker(const juce::String& extensionToUse)
    : extension(extensionToUse.startsWithChar('.') ? extensionToUse : "." + extensionToUse)
{
}

juce::File FileExtensionChecker::applyTo(const juce::File& file) const
{
    const auto name = file.getFileName();
    const auto lastDot = name.lastIndexOfChar('.');
    const auto stem = lastDot >= 0 ? name.substring(0, lastDot) : name;
    return file.getSiblingFile(stem + extension);
}
} // namespace file
