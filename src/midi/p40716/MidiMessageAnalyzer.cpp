/*
 * Classifies a complete message by its maker byte and, for the family, its function byte,
 * returning the kind with any index, number and decoded payload. A recognised dump shorter than
 * its minimum comes back Broken; anything else that does not match gets the shared unrecognised
 * result.
 */
#include "midi/p40716/MidiMessageAnalyzer.h"

#include "midi/SevenBitCodec.h"
#include "midi/p40716/SysExFormat.h"

namespace p40716_midi
{
namespace
{
AnalyzedInformation withKind(MessageKind kind)
{
    AnalyzedInformation information;
    information.kind = kind;
    return information;
}

AnalyzedInformation broken()
{
    return withKind(Broken);
}

juce::MemoryBlock unpack(const juce::uint8* packed, int dataSize)
{
    // dataSize is the size of the decoded result, not of the packed bytes read.
    juce::MemoryBlock data(static_cast<size_t>(dataSize));
    midi::decode7Bit(packed, dataSize, static_cast<juce::uint8*>(data.getData()));
    return data;
}

juce::MemoryBlock masked(const juce::uint8* bytes, int size)
{
    // Clears bit 7 of each byte, so no byte above 0x7F reaches the payload.
    juce::MemoryBlock data(static_cast<size_t>(size));
    auto* out = static_cast<juce::uint8*>(data.getData());
    for (int i = 0; i < size; ++i)
        out[i] = bytes[i] & 0x7F;
    return data;
}
} // namespace

MidiMessageAnalyzer::MidiMessageAnalyzer(int familyCodeToServe) : familyCode(familyCodeToServe) {}

AnalyzedInformation MidiMessageAnalyzer::analyze(const CVTRMidiMessage& message) const
{
    return analyze(message.getData(), static_cast<int>(message.getLength()));
}

AnalyzedInformation MidiMessageAnalyzer::analyze(const juce::uint8* data, int length) const
{
    // A message of fewer than two bytes has no maker byte to look at.
    if (data == nullptr || length < 2)
        return AnalyzedInformation::unrecognised();

    if (data[1] == sysex::kUniversalNonRealTime)
    {
        // The length test runs first, so bytes 3 and 4 exist; byte 2, the device ID, is not
        // checked.
        if (length != sysex::kIdentityReplyLength || data[3] != sysex::kGeneralInformation ||
            data[4] != sysex::kIdentityReply)
            return AnalyzedInformation::unrecognised();
        AnalyzedInformation information = withKind(IdentityReply);
        information.payload.append(data, static_cast<size_t>(length));
        return information;
    }

    if (data[1] == sysex::kMakerId)
        return analyzeFamilyMessage(data, length);

    return AnalyzedInformation::unrecognised();
}

AnalyzedInformation MidiMessageAnalyzer::analyzeFamilyMessage(const juce::uint8* data, int length) const
{
    // The channel nibble is not checked: a device answers on its own global channel.
    if (length < 8 || (data[2] & 0xF0) != sysex::kChannelMessage || data[4] * 256 + data[5] != familyCode)
        return AnalyzedInformation::unrecognised();

    AnalyzedInformation information;
    // Bit 7 of the function byte is dropped, so 0xC0 reads as 0x40.
    switch (data[sysex::kFunctionOffset] & 0x7F)
    {
    case sysex::DataDumpRequest:
        return withKind(DataDumpRequest);
    case sysex::CurrentProgramDumpRequest:
        return withKind(CurrentProgramDumpRequest);
    case sysex::TuneScaleDumpRequest:
        // Only indices 0 to 5 pass; 6 and above, 0x7F included, are not recognised.
        if (data[7] >= sysex::kNumTuneScales)
            return AnalyzedInformation::unrecognised();
        information.kind = TuneScaleDumpRequest;
        information.requestedScaleIndex = data[7];
        return information;
    case sysex::TuneOctDumpRequest:
        if (data[7] >= sysex::kNumTuneOcts)
            return AnalyzedInformation::unrecognised();
        information.kind = TuneOctDumpRequest;
        information.requestedOctIndex = data[7];
        return information;
    case sysex::ProgramDumpRequest:
        // Both number bytes must be there; an 8-byte request would end inside its number.
        if (length < 10)
            return AnalyzedInformation::unrecognised();
        information.kind = ProgramDumpRequest;
        // Low 7 bits first: 0x02 0x01 gives 2 + 128 = 130.
        information.number = data[7] + data[8] * 128;
        return information;
    case sysex::Ack:
        return withKind(Ack);
    case sysex::Nak:
        return withKind(Nak);
    case sysex::Reply26:
        return withKind(Reply26);
    case sysex::CurrentProgramDump:
        if (length < sysex::kCurrentProgramDumpLength)
            return broken();
        information.kind = CurrentProgramDump;
        // 448 decoded bytes from offset 7; the 520-byte minimum leaves bytes 7 to 518 for the
        // packed image before the closing byte.
        information.payload = unpack(data + 7, sysex::kProgramImageSize);
        return information;
    case sysex::ProgramDump:
        if (length < sysex::kProgramDumpLength)
            return broken();
        information.kind = ProgramDump;
        // Two number bytes move the image to offset 9, hence a minimum two bytes longer than the
        // current program dump.
        information.number = data[7] + data[8] * 128;
        information.payload = unpack(data + 9, sysex::kProgramImageSize);
        return information;
    case sysex::TuneScaleDump:
        if (length < sysex::kTuneScaleDumpMinimumLength)
            return broken();
        information.kind = TuneScaleDump;
        // The index byte is passed on without a range check, so 0x7F for the current program comes
        // through.
        information.number = data[7];
        // 384 bytes at offsets 8 to 391 and the closing byte make the 393-byte minimum.
        information.payload = masked(data + 8, sysex::kTuneScaleImageSize);
        return information;
    case sysex::TuneOctDump:
        if (length < sysex::kTuneOctDumpMinimumLength)
            return broken();
        information.kind = TuneOctDump;
        information.number = data[7];
        // 36 bytes at 8 to 43 plus the closing byte: 45.
        information.payload = masked(data + 8, sysex::kTuneOctImageSize);
        return information;
    case sysex::DataDump:
        if (length < sysex::kDataDumpMinimumLength)
            return broken();
        information.kind = DataDump;
        information.payload = unpack(data + 7, sysex::kDataBlockSize);
        return information;
    default:
        return AnalyzedInformation::unrecognised();
    }
}
} // namespace p40716_midi
