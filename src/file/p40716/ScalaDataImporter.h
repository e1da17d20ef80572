#pragma once

#include "data/p40716/TuneOctData.h"
#include "data/p40716/TuneScaleData.h"
#include "file/FileReader.h"
#include "file/ScalaKeyboardMap.h"
#include "file/ScalaScale.h"

namespace p40716_file
{
// Imports a Scala scale file into one user scale or user octave, through the keyboard map
// in force when its formal octave matches the scale. Only the notes of the target change,
// and only when the whole import succeeded; the caller records the change as an undoable
// tuning edit.
class ScalaDataImporter : public file::FileReader
{
public:
    ScalaDataImporter(p40716_data::TuneScaleData& target, file::ScalaKeyboardMap& mapInForce);
    ScalaDataImporter(p40716_data::TuneOctData& target, file::ScalaKeyboardMap& mapInForce);

    // 1 when the file cannot be opened, 30 when it is no scale or cannot be applied.
    int read(const juce::File& scaleFile) override;
    int readText(const juce::MemoryBlock& scaleText);

    // Replaces the map in force by the file's map: 1 when the file cannot be opened, 31 when
    // it is no map, and then the map in force stays as it was.
    static int importMap(const juce::File& mapFile, file::ScalaKeyboardMap& mapInForce);

private:
    template <typename Tuning>
    bool apply(const file::ScalaScale& scale, Tuning& tuning) const;

    p40716_data::TuneScaleData* scaleTarget = nullptr;
    p40716_data::TuneOctData* octaveTarget = nullptr;
    file::ScalaKeyboardMap& map;
};
} // namespace p40716_file
