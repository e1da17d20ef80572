#pragma once

#include "data/Data.h"
#include "data/SerializableData.h"
#include "data/p40716/TuneInformation.h"
#include "data/p40716/TuneNotes.h"

namespace p40716_data
{
// One user scale: a pitch for each of the 128 MIDI keys (384 bytes), plus its texts.
class TuneScaleData : public data::Data, public data::SerializableData, public TuneNotes<128, false>
{
public:
    // Equal temperament with empty texts.
    TuneScaleData() = default;
    ~TuneScaleData() override = default;
    TuneScaleData(const TuneScaleData&) = default;
    TuneScaleData& operator=(const TuneScaleData&) = default;

    // The notes become equal temperament; the texts stay.
    void initialize() { initializeNotes(); }

    // Copies the notes only: the texts of this scale stay as they were.
    void assign(const TuneScaleData& other) { setNotes(other.getNotes()); }

    const TuneScaleInformation& getInformation() const { return information; }
    void setInformation(const TuneScaleInformation& newInformation) { information = newInformation; }

    data::SerializedData serialize() const override;
    bool deserialize(const data::SerializedData& container) override;

    bool operator==(const TuneScaleData& other) const
    {
        return hasSameNotes(other) && information == other.information;
    }
    bool operator!=(const TuneScaleData& other) const { return !(*this == other); }

private:
    TuneScaleInformation information;
};
} // namespace p40716_data
