/*
 * Gives LibraryData index-checked record access, whole-table reset and copy, and equality, and
 * passes serialization on to the serializer and deserializer classes.
 */
#include "data/p40716/LibraryData.h"

#include "data/SpareRecordLookup.h"
#include "data/p40716/LibraryDataSerialization.h"

namespace p40716_data
{
namespace
{
// Message printed for an index outside a table; %d takes the rejected index.
constexpr const char* libraryProgramError = "Program Number Error: %d\n";
constexpr const char* scaleError = "Tune Scale Number Error: %d\n";
constexpr const char* octaveError = "Tune Oct Number Error: %d\n";
} // namespace

const ProgramData& LibraryData::program(int index) const
{
    return data::recordOrSpare(programs, spareProgram, index, libraryProgramError);
}

ProgramData& LibraryData::program(int index)
{
    return data::recordOrSpare(programs, spareProgram, index, libraryProgramError);
}

const TuneScaleData& LibraryData::scale(int index) const
{
    return data::recordOrSpare(scales, spareScale, index, scaleError);
}

TuneScaleData& LibraryData::scale(int index)
{
    return data::recordOrSpare(scales, spareScale, index, scaleError);
}

const TuneOctData& LibraryData::octave(int index) const
{
    return data::recordOrSpare(octaves, spareOctave, index, octaveError);
}

TuneOctData& LibraryData::octave(int index)
{
    return data::recordOrSpare(octaves, spareOctave, index, octaveError);
}

void LibraryData::initializeAll()
{
    // Fresh default records replace every entry, texts included. The spares keep whatever was
    // written into them.
    programs.fill(ProgramData());
    scales.fill(TuneScaleData());
    octaves.fill(TuneOctData());
}

void LibraryData::assign(const LibraryData& other)
{
    // The spares are not copied, so a record written through a wrong index in other does not
    // arrive here.
    programs = other.programs;
    scales = other.scales;
    octaves = other.octaves;
}

data::SerializedData LibraryData::serialize() const
{
    return LibraryDataSerializer(*this).serialize();
}

bool LibraryData::deserialize(const data::SerializedData& container)
{
    // Every failure code becomes false. The library is left unchanged in that case, because the
    // deserializer assigns only on success.
    return LibraryDataDeserializer(*this).deserialize(container) == LibraryDataDeserializer::success;
}

bool LibraryData::operator==(const LibraryData& other) const
{
    return programs == other.programs && scales == other.scales && octaves == other.octaves;
}
} // namespace p40716_data
