/*
 * Routes TuneOctData's serialize and deserialize through TuneOctDataSerializer and
 * TuneOctDataDeserializer.
 */
#include "data/p40716/TuneOctData.h"

#include "data/p40716/TuneOctDataSerialization.h"

namespace p40716_data
{
data::SerializedData TuneOctData::serialize() const
{
    return TuneOctDataSerializer(*this).serialize();
}

bool TuneOctData::deserialize(const data::SerializedData& container)
{
    // Any result code other than success becomes false.
    return TuneOctDataDeserializer(*this).deserialize(container) == TuneOctDataDeserializer::success;
}
} // namespace p40716_data
