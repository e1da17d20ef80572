/*
 * Routes TuneScaleData's serialize and deserialize through TuneScaleDataSerializer and
 * TuneScaleDataDeserializer.
 */
#include "data/p40716/TuneScaleData.h"

#include "data/p40716/TuneScaleDataSerialization.h"

namespace p40716_data
{
data::SerializedData TuneScaleData::serialize() const
{
    return TuneScaleDataSerializer(*this).serialize();
}

bool TuneScaleData::deserialize(const data::SerializedData& container)
{
    // Any deserializer result code other than success becomes false.
    return TuneScaleDataDeserializer(*this).deserialize(container) == TuneScaleDataDeserializer::success;
}
} // namespace p40716_data
