/*
 * Builds outgoing messages: createMessage wraps a function byte and body in the family header and
 * a closing 0xF7, and each builder only prepares the body, packed to 7 bits for program and data
 * dumps or masked byte by byte for scale and octave dumps. Maker, channel and family bytes are
 * fixed at construction, so each call depends only on its arguments.
 */
#include "midi/p40716/SysExGenerator.h"

#include "midi/MidiStatus.h"
#include "midi/SevenBitCodec.h"
#include "midi/p40716/SysExFormat.h"

namespace p40716_midi
{
namespace
{
juce::uint8 low7(int value)
{
    // Keeps the low 7 bits: 200 becomes 72 and -1 becomes 127.
    return static_cast<juce::uint8>(value & 0x7F);
}

// The parameters, then the data in 7-bit packed form.
std::vector<juce::uint8> packed(std::vector<juce::uint8> body, const juce::uint8* data, int size)
{
    // Appends after any parameter bytes already in body, sized by the codec's packed length.
    const auto offset = body.size();
    body.resize(offset + static_cast<size_t>(midi::encodedLength(size)));
    midi::encode7Bit(data, size, body.data() + offset);
    return body;
}

// The index, then every image byte with bit 7 cleared.
std::vector<juce::uint8> masked(int index, const juce::uint8* image, int size)
{
    // The index goes first, at offset 7; 0x7F passes through unchanged.
    std::vector<juce::uint8> body{low7(index)};
    for (int i = 0; i < size; ++i)
        body.push_back(image[i] & 0x7F);
    return body;
}
} // namespace

SysExGenerator::SysExGenerator(int channelToUse, int familyCode)
    : channel(channelToUse), makerId(sysex::kMakerId), familyHigh(low7(familyCode >> 8)),
      familyLow(low7(familyCode))
{
}

juce::MemoryBlock SysExGenerator::createIdentityRequest() const
{
    const juce::uint8 bytes[] = {midi::kSysExStart,       sysex::kUniversalNonRealTime,
                                 sysex::kAllChannels,     sysex::kGeneralInformation,
                                 sysex::kIdentityRequest, midi::kSysExEnd};
    return {bytes, sizeof(bytes)};
}

juce::MemoryBlock SysExGenerator::createMessage(juce::uint8 function,
                                                const std::vector<juce::uint8>& body) const
{
    // Byte 3 is always 0x00; only the channel's low nibble is kept, so channel 18 gives 0x32.
    const juce::uint8 header[sysex::kHeaderLength] = {
        midi::kSysExStart,
        makerId,
        static_cast<juce::uint8>(sysex::kChannelMessage | (channel & 0x0F)),
        0x00,
        familyHigh,
        familyLow,
        function};
    juce::MemoryBlock message(header, sizeof(header));
    message.append(body.data(), body.size());
    message.append(&midi::kSysExEnd, 1);
    return message;
}

juce::MemoryBlock SysExGenerator::createCurrentProgramDumpRequest() const
{
    return createMessage(sysex::CurrentProgramDumpRequest);
}

juce::MemoryBlock SysExGenerator::createProgramDumpRequest(int programNumber) const
{
    // Low 7 bits first, as the analyser reads them: program 130 gives 0x02 0x01.
    return createMessage(sysex::ProgramDumpRequest, {low7(programNumber), low7(programNumber >> 7)});
}

juce::MemoryBlock SysExGenerator::createTuneScaleDumpRequest(int index) const
{
    return createMessage(sysex::TuneScaleDumpRequest, {low7(index)});
}

juce::MemoryBlock SysExGenerator::createTuneOctDumpRequest(int index) const
{
    return createMessage(sysex::TuneOctDumpRequest, {low7(index)});
}

juce::MemoryBlock SysExGenerator::createDataDumpRequest() const
{
    return createMessage(sysex::DataDumpRequest);
}

juce::MemoryBlock SysExGenerator::createCurrentProgramDump(const p40716_data::ProgramData& program) const
{
    const auto& image = program.getImage();
    // No parameter bytes, so the packed image starts at offset 7.
    return createMessage(sysex::CurrentProgramDump, packed({}, image.data(), static_cast<int>(image.size())));
}

juce::MemoryBlock SysExGenerator::createProgramDump(int programNumber,
                                                    const p40716_data::ProgramData& program) const
{
    const auto& image = program.getImage();
    // The two number bytes come before the packed image, which so starts at offset 9.
    return createMessage(sysex::ProgramDump, packed({low7(programNumber), low7(programNumber >> 7)},
                                                    image.data(), static_cast<int>(image.size())));
}

juce::MemoryBlock SysExGenerator::createTuneScaleDump(int index,
                                                      const p40716_data::TuneScaleData& tuneScale) const
{
    const auto& notes = tuneScale.getNotes();
    // Every note byte is sent with bit 7 cleared, whatever the scale holds.
    return createMessage(sysex::TuneScaleDump, masked(index, notes.data(), static_cast<int>(notes.size())));
}

juce::MemoryBlock
SysExGenerator::createCurrentTuneScaleDump(const p40716_data::TuneScaleData& tuneScale) const
{
    return createTuneScaleDump(sysex::kCurrentTuningIndex, tuneScale);
}

juce::MemoryBlock SysExGenerator::createTuneOctDump(int index, const p40716_data::TuneOctData& tuneOct) const
{
    const auto& notes = tuneOct.getNotes();
    return createMessage(sysex::TuneOctDump, masked(index, notes.data(), static_cast<int>(notes.size())));
}

juce::MemoryBlock SysExGenerator::createCurrentTuneOctDump(const p40716_data::TuneOctData& tuneOct) const
{
    return createTuneOctDump(sysex::kCurrentTuningIndex, tuneOct);
}

juce::MemoryBlock SysExGenerator::createDataDump(const juce::MemoryBlock& data) const
{
    // The block's size is not checked; any length is packed as it is.
    return createMessage(sysex::DataDump, packed({}, static_cast<const juce::uint8*>(data.getData()),
                                                 static_cast<int>(data.getSize())));
}

juce::MemoryBlock SysExGenerator::createAck() const
{
    // No body: the seven header bytes and 0xF7, eight bytes in all.
    return createMessage(sysex::Ack);
}

juce::MemoryBlock SysExGenerator::createNak() const
{
    return createMessage(sysex::Nak);
}
} // namespace p40716_midi
