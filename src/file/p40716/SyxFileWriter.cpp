/*
 * Builds the whole file content up front in the constructor, using the protocol's generator on
 * kFileChannel; write then only saves the prepared bytes.
 */
#include "file/p40716/SyxFileWriter.h"

#include "midi/p40716/SysExFormat.h"
#include "midi/p40716/SysExGenerator.h"

// The protocol's own generator builds the messages, so a file is byte for byte what an
// exchange sends.
namespace p40716_file
{
namespace
{
constexpr int kFileChannel = 0;

void appendMessage(juce::MemoryBlock& bytes, const juce::MemoryBlock& message)
{
    bytes.append(message.getData(), message.getSize());
}
} // namespace

SyxFileWriter::SyxFileWriter(const p40716_data::LibraryData& library,
                             const p40716_data::DeviceMemoryItems& items)
{
    const p40716_midi::SysExGenerator generator(kFileChannel, p40716_midi::sysex::kFamilyCode);
    // Dumps are appended in the order programs, scales, octaves, and within each group in the
    // order its index list gives.
    for (const auto index : items.programs)
        appendMessage(bytes, generator.createProgramDump(index, library.program(index)));
    for (const auto index : items.scales)
        appendMessage(bytes, generator.createTuneScaleDump(index, library.scale(index)));
    for (const auto index : items.octaves)
        appendMessage(bytes, generator.createTuneOctDump(index, library.octave(index)));
}

SyxFileWriter::SyxFileWriter(const p40716_data::ProgramData& program)
{
    // A single-program file is one current program dump, which takes no slot index.
    bytes = p40716_midi::SysExGenerator(kFileChannel, p40716_midi::sysex::kFamilyCode)
                .createCurrentProgramDump(program);
}

int SyxFileWriter::write(const juce::File& target)
{
    // getBytes exposes the same bytes that are saved here.
    return getSaver().save(target, bytes);
}
} // namespace p40716_file
