#pragma once

#include "data/SerializedData.h"

namespace data
{
// A record that writes itself whole into a serialized container and reads itself back.
class SerializableData
{
public:
    virtual ~SerializableData() = default;

    virtual SerializedData serialize() const = 0;

    // True when the container held a complete record of this kind.
    virtual bool deserialize(const SerializedData& container) = 0;

protected:
    SerializableData() = default;
    SerializableData(const SerializableData&) = default;
    SerializableData& operator=(const SerializableData&) = default;
};
} // namespace data
