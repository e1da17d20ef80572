/*
 * Moves the virtual device's memory to and from a library file and forwards fault requests to
 * p40716_midi. load copies each program, user scale and user octave of a read library into the
 * device. save builds a fresh library from the device and writes it.
 */
#include "cli/VirtualQuarvel.h"

#include "file/FileErrorCodes.h"
#include "file/p40716/LibraryFileReader.h"
#include "file/p40716/LibraryFileWriter.h"
#include "midi/p40716/VirtualDeviceFaults.h"

namespace cli
{
using p40716_data::LibraryData;

int VirtualQuarvel::load(const juce::File& state)
{
    // A missing file reports success and leaves memory as it is, so the first invocation starts
    // from the initial memory.
    if (!state.exists())
        return file::ReadErrorNoError;
    LibraryData library;
    const int code = p40716_file::LibraryFileReader(library).read(state);
    // On a read error nothing is copied, so the device keeps its previous memory.
    if (code != file::ReadErrorNoError)
        return code;
    for (int i = 0; i < LibraryData::numPrograms; ++i)
        device().setProgram(i, library.program(i));
    for (int i = 0; i < LibraryData::numScales; ++i)
        device().setTuneScale(i, library.scale(i));
    for (int i = 0; i < LibraryData::numOctaves; ++i)
        device().setTuneOct(i, library.octave(i));
    // code is ReadErrorNoError here.
    return code;
}

int VirtualQuarvel::save(const juce::File& state) const
{
    // Only program images and tuning notes are copied; everything else in the library keeps its
    // default-constructed value.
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
    return p40716_midi::virtualFaultNames();
}

bool VirtualQuarvel::isFaultName(const juce::String& name)
{
    return p40716_midi::isVirtualFaultName(name);
}

bool VirtualQuarvel::applyFault(const juce::String& name)
{
    return p40716_midi::applyVirtualFault(device(), name);
}
} // namespace cli
