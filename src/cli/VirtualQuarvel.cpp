#include "cli/VirtualQuarvel.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"

namespace cli
{
namespace
{
using p40716_data::LibraryData;
using p40716_midi::DeviceRequest;
using p40716_midi::VirtualDeviceFault;

// Another member of the maker's range answers the identity request.
constexpr int kOtherFamilyCode = 0x0145;
// Dumps cut to this length are too short for every kind of dump.
constexpr int kTruncatedLength = 40;
// A byte of the program image outside the name, waves, slider and scale set.
constexpr int kChangedStoredByte = 100;

const DeviceRequest kDumpRequests[] = {DeviceRequest::CurrentProgramDumpRequest,
                                       DeviceRequest::ProgramDumpRequest, DeviceRequest::TuneScaleDumpRequest,
                                       DeviceRequest::TuneOctDumpRequest};
const DeviceRequest kDumps[] = {DeviceRequest::CurrentProgramDump, DeviceRequest::ProgramDump,
                                DeviceRequest::TuneScaleDump, DeviceRequest::TuneOctDump};
} // namespace

int VirtualQuarvel::load(const juce::File& state)
{
    if (!state.exists())
        return file::ReadErrorNoError;
    LibraryData library;
    const int code = p40716_file::LibraryFileReader(library).read(state);
    if (code != file::ReadErrorNoError)
        return code;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        device().setProgram(i, library.program(i));
    for (int i = 0; i < LibraryData::numScales; ++i)
        device().setTuneScale(i, library.scale(i));
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        device().setTuneOct(i, library.octave(i));
    return code;
}

int VirtualQuarvel::save(const juce::File& state) const
{
    LibraryData library;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        library.program(i).setImage(device().getProgram(i).getImage());
    for (int i = 0; i < LibraryData::numScales; ++i)
        library.scale(i).setNotes(device().getTuneScale(i).getNotes());
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        library.octave(i).setNotes(device().getTuneOct(i).getNotes());
    return p40716_file::LibraryFileWriter(library).write(state);
}

juce::StringArray VirtualQuarvel::faultNames()
{
    return {"silent", "other-device", "nak", "broken", "write-protect", "store-differs"};
}

bool VirtualQuarvel::applyFault(const juce::String& name)
{
    if (name == "silent")
    {
        // Still found by the search, then deaf to everything.
        VirtualDeviceFault silence;
        silence.noReply = true;
        for (int request = static_cast<int>(DeviceRequest::Identity);
             request < p40716_midi::kNumDeviceRequests; ++request)
            device().setFault(static_cast<DeviceRequest>(request), silence);
    }
    else if (name == "other-device")
    {
        VirtualDeviceFault otherFamily;
        otherFamily.replyFamilyCode = kOtherFamilyCode;
        device().setFault(DeviceRequest::Identity, otherFamily);
    }
    else if (name == "nak")
    {
        VirtualDeviceFault refusal;
        refusal.negativeAck = true;
        for (auto request : kDumpRequests)
            device().setFault(request, refusal);
        for (auto request : kDumps)
            device().setFault(request, refusal);
    }
    else if (name == "broken")
    {
        VirtualDeviceFault truncation;
        truncation.truncateReplyTo = kTruncatedLength;
        for (auto request : kDumpRequests)
            device().setFault(request, truncation);
    }
    else if (name == "store-differs")
    {
        // The first program written is kept with one sound byte changed.
        VirtualDeviceFault wrongByte;
        wrongByte.storeDifferentByteAt = kChangedStoredByte;
        wrongByte.remainingAnswers = 1;
        device().setFault(DeviceRequest::ProgramDump, wrongByte);
    }
    else if (name == "write-protect")
    {
        device().setWriteProtect(true);
    }
    else
    {
        return false;
    }
    return true;
}
} // namespace cli
