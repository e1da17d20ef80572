#pragma once

#include "data/SerializedData.h"

namespace p40716_data
{
class LibraryData;

// Container "qrvlLibD": 100 sections "qrvlLibP", each a whole program container, then
// 6 "qrvlLibTS" with the user scale containers and 6 "qrvlLibTO" with the user octave
// containers. Both tuning tags are stored as "qrvlLibT", so their order tells them apart.
struct LibraryContainerTags
{
    static constexpr const char* container = "qrvlLibD";
    static constexpr const char* program = "qrvlLibP";
    static constexpr const char* scale = "qrvlLibTS";
    static constexpr const char* octave = "qrvlLibTO";
};

class LibraryDataSerializer
{
public:
    explicit LibraryDataSerializer(const LibraryData& source) : library(source) {}
    virtual ~LibraryDataSerializer() = default;

    data::SerializedData serialize() const;

private:
    const LibraryData& library;
};

class LibraryDataDeserializer
{
public:
    enum Result
    {
        success = 0,
        wrongContainerTag = 1,
        unreadableContainer = 2,
        brokenProgram = 3,
        brokenScale = 4,
        brokenOctave = 5
    };

    explicit LibraryDataDeserializer(LibraryData& target) : library(target) {}
    virtual ~LibraryDataDeserializer() = default;

    // The library changes only on success; then every record that the container does not
    // carry is a new record. Sections beyond 100 programs and 6 + 6 tunings are skipped.
    int deserialize(const data::SerializedData& container);

private:
    LibraryData& library;
};
} // namespace p40716_data
