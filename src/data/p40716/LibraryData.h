#pragma once

#include "data/Data.h"
#include "data/SerializableData.h"
#include "data/p40716/ProgramData.h"
#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"

#include <array>

namespace p40716_data
{
// The document the user edits: the device's 100 programs, 6 user scales and 6 user octaves.
// An index outside a table prints a line to the standard output and yields a spare record of
// that kind, so a wrong index never reaches past a table; what is written into a spare is
// never shown, saved or sent.
class LibraryData : public data::Data, public data::SerializableData
{
public:
    static constexpr int numPrograms = 100;
    static constexpr int numScales = 6;
    static constexpr int numOctaves = 6;

    LibraryData() = default;
    ~LibraryData() override = default;
    LibraryData(const LibraryData&) = default;
    LibraryData& operator=(const LibraryData&) = default;

    const ProgramData& program(int index) const;
    ProgramData& program(int index);
    const TuneScaleData& scale(int index) const;
    TuneScaleData& scale(int index);
    const TuneOctData& octave(int index) const;
    TuneOctData& octave(int index);

    // Every program, scale and octave becomes a new record, texts included; spares untouched.
    void initializeAll();

    // Copies every program, scale and octave whole, texts included; spares untouched.
    void assign(const LibraryData& other);

    data::SerializedData serialize() const override;
    bool deserialize(const data::SerializedData& container) override;

    // Compares the 112 records; spares are not part of the library.
    bool operator==(const LibraryData& other) const;
    bool operator!=(const LibraryData& other) const { return !(*this == other); }

private:
    std::array<ProgramData, numPrograms> programs;
    ProgramData spareProgram;
    std::array<TuneScaleData, numScales> scales;
    TuneScaleData spareScale;
    std::array<TuneOctData, numOctaves> octaves;
    TuneOctData spareOctave;
};
} // namespace p40716_data
