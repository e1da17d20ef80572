#pragma once

#include "data/Data.h"
#include "data/SerializableData.h"
#include "data/p40716/TuneInformation.h"
#include "data/p40716/TuneNotes.h"

namespace p40716_data
{
// One user octave: a pitch pattern for the keys C to B that repeats over the keyboard
// (36 bytes), plus its texts. Semitones are signed positions from the octave's C.
class TuneOctData : public data::Data, public data::SerializableData, public TuneNotes<12, true>
{
public:
    // Entry k is (k, 0, 0), with empty texts.
    TuneOctData() = default;
    ~TuneOctData() override = default;
    TuneOctData(const TuneOctData&) = default;
    TuneOctData& operator=(const TuneOctData&) = default;

    // The notes become the initial octave; the texts stay.
    void initialize() { initializeNotes(); }

    // Copies the notes only: the texts of this octave stay as they were.
    void assign(const TuneOctData& other) { setNotes(other.getNotes()); }

    const TuneOctInformation& getInformation() const { return information; }
    void setInformation(const TuneOctInformation& newInformation) { information = newInformation; }

    data::SerializedData serialize() const override;
    bool deserialize(const data::SerializedData& container) override;

    bool operator==(const TuneOctData& other) const
    {
        return hasSameNotes(other) && information == other.information;
    }
    bool operator!=(const TuneOctData& other) const { return !(*this == other); }

private:
    TuneOctInformation information;
};
} // namespace p40716_data
