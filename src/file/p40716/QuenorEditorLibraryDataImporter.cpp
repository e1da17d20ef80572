/*
 * Parses a whole Quenor Editor all-data file held in memory: a file header with magic "0716AllD",
 * then three chunks, each led by a 32-byte header. Only a chunk with magic "0716PrgS" is read; it
 * holds 100 program chunks, each with a program image and two text fields. Programs are filled
 * into a local library, which replaces the target only after all three chunks were walked without
 * error.
 */
#include "file/p40716/QuenorEditorLibraryDataImporter.h"

#include "data/Utf8Text.h"
#include "file/FileErrorCodes.h"
#include "file/p40716/QuenorEditorFileHeaderReaderWriter.h"

namespace p40716_file
{
namespace
{
// A real file is about 64 KiB.
constexpr juce::int64 maxFileBytes = 16 * 1024 * 1024;
constexpr int numPrograms = 100;
// Bytes after the image that are not read; the programmer field begins right after them.
constexpr int skippedAfterImage = 32;
constexpr int programmerBytes = 24;
constexpr int commentBytes = 64;

// Bytes at the offset; those past the end of the file read as 0.
juce::MemoryBlock bytesAt(const juce::MemoryBlock& bytes, juce::int64 offset, int count)
{
    // Zero-filled, so a field that runs past the end of the buffer, or lies wholly outside it,
    // reads as zeros instead of failing.
    juce::MemoryBlock field((size_t)count, true);
    if (offset >= 0 && offset < (juce::int64)bytes.getSize())
        bytes.copyTo(field.getData(), (int)offset,
                     (size_t)juce::jmin((juce::int64)count, (juce::int64)bytes.getSize() - offset));
    return field;
}

// A text field ends at its first NUL or at the end of the field.
juce::String textAt(const juce::MemoryBlock& bytes, juce::int64 offset, int count)
{
    const auto field = bytesAt(bytes, offset, count);
    const auto* text = static_cast<const char*>(field.getData());
    size_t length = 0;
    // Also stops at the field's size, so a field with no NUL yields all its bytes, for example 24
    // for the programmer field.
    while (length < field.getSize() && text[length] != 0)
        ++length;
    return data::utf8ToString(text, length);
}

// Chunks are skipped by their declared data size: a chunk at 32 with data size 100 is followed by
// the next header at 32 + 32 + 100 = 164.
juce::int64 afterChunk(juce::int64 chunkStart, const QuenorEditorFileHeaderReaderWriter& header)
{
    return chunkStart + QuenorEditorFileHeaderReaderWriter::headerSize + header.getDataSize();
}
} // namespace

int QuenorEditorLibraryDataImporter::read(const juce::File& source)
{
    juce::FileInputStream in(source);
    if (source.isDirectory() || !in.openedOk())
        return file::ReadErrorOpenFile;
    // The length is checked before reading, so an oversized file is never loaded.
    if (in.getTotalLength() > maxFileBytes)
        return file::ReadErrorInvalidType3;
    juce::MemoryBlock bytes;
    in.readIntoMemoryBlock(bytes);
    return readBytes(bytes);
}

int QuenorEditorLibraryDataImporter::readBytes(const juce::MemoryBlock& bytes)
{
    QuenorEditorFileHeaderReaderWriter header;
    // The file header at offset 0 must exist and carry the all-data magic; the chunks start right
    // after its 32 bytes.
    if (!header.read(bytes, 0))
        return file::ReadErrorInvalidType2;
    if (header.getMagic() != "0716AllD")
        return file::ReadErrorInvalidType3;

    p40716_data::LibraryData imported;
    juce::int64 position = QuenorEditorFileHeaderReaderWriter::headerSize;
    // Exactly three chunks are walked. Chunks with other magics are only skipped over, and a chunk
    // header that starts at or past the end of the buffer fails the import.
    for (int chunk = 0; chunk < 3; ++chunk)
    {
        if (!header.read(bytes, position))
            return file::ReadErrorInvalidType1;
        if (header.getMagic() == "0716PrgS")
        {
            if (const auto code = readProgramSet(bytes, position, imported); code != file::ReadErrorNoError)
                return code;
        }
        // The next position comes from this chunk's own header, not from how far readProgramSet
        // got.
        position = afterChunk(position, header);
    }

    // Reached only when every chunk succeeded, so a failure anywhere leaves the target library as
    // it was.
    library.assign(imported);
    return file::ReadErrorNoError;
}

int QuenorEditorLibraryDataImporter::readProgramSet(const juce::MemoryBlock& bytes, juce::int64 position,
                                                    p40716_data::LibraryData& imported) const
{
    QuenorEditorFileHeaderReaderWriter header;
    if (!header.read(bytes, position))
        return file::ReadErrorInvalidType4;
    // The program-set header must declare exactly 100 items, one for each program slot.
    if (header.getItemCount() != (juce::uint32)numPrograms)
        return file::ReadErrorInvalidProgramNumber;

    // position is taken by value here. Each readProgram call advances programPosition past its own
    // chunk, so the programs are read back to back.
    auto programPosition = position + QuenorEditorFileHeaderReaderWriter::headerSize;
    for (int i = 0; i < numPrograms; ++i)
    {
        if (const auto code = readProgram(bytes, programPosition, imported.program(i));
            code != file::ReadErrorNoError)
            return code;
    }
    return file::ReadErrorNoError;
}

int QuenorEditorLibraryDataImporter::readProgram(const juce::MemoryBlock& bytes, juce::int64& position,
                                                 p40716_data::ProgramData& program) const
{
    QuenorEditorFileHeaderReaderWriter header;
    if (!header.read(bytes, position))
        return file::ReadErrorInvalidType5;
    if (header.getMagic() != "0716PrgD")
        return file::ReadErrorInvalidType6;

    // Layout after the 32-byte header: the image, then 32 unread bytes, then 24 bytes of
    // programmer text, then 64 bytes of comment.
    auto field = position + QuenorEditorFileHeaderReaderWriter::headerSize;
    program.setImage(bytesAt(bytes, field, p40716_data::ProgramData::imageSize));
    field += p40716_data::ProgramData::imageSize + skippedAfterImage;
    p40716_data::ProgramInformation information;
    information.setProgrammer(textAt(bytes, field, programmerBytes));
    information.setComment(textAt(bytes, field + programmerBytes, commentBytes));
    // Only the programmer and comment are set on a fresh information record, so its other fields
    // keep their defaults.
    program.setInformation(information);

    // Advances the caller's position by this chunk's declared size, which need not equal the bytes
    // actually read.
    position = afterChunk(position, header);
    return file::ReadErrorNoError;
}
} // namespace p40716_file
