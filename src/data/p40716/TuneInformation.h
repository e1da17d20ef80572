/*
 * Two text records, one for a user scale and one for a user octave, both built on
 * ProgrammerCommentInformation. They differ only in the XML root name each reports through
 * getXmlRootName. Equality of either is delegated to the base's hasSameTexts.
 */
#pragma once

#include "data/p40716/ProgrammerCommentInformation.h"

namespace p40716_data
{
// Programmer and comment of one user scale.
class TuneScaleInformation : public ProgrammerCommentInformation
{
public:
    static constexpr const char* xmlRootName = "quarvel_TuneScaleInformation";

    const char* getXmlRootName() const override { return xmlRootName; }

    // TuneScaleData uses this comparison as the texts half of its own equality, next to
    // hasSameNotes.
    bool operator==(const TuneScaleInformation& other) const { return hasSameTexts(other); }
    bool operator!=(const TuneScaleInformation& other) const { return !hasSameTexts(other); }
};

// Programmer and comment of one user octave.
class TuneOctInformation : public ProgrammerCommentInformation
{
public:
    static constexpr const char* xmlRootName = "quarvel_TuneOctInformation";

    const char* getXmlRootName() const override { return xmlRootName; }

    // TuneOctData compares its information through this, so two octaves are equal only when both
    // their notes and these texts match.
    bool operator==(const TuneOctInformation& other) const { return hasSameTexts(other); }
    bool operator!=(const TuneOctInformation& other) const { return !hasSameTexts(other); }
};
} // namespace p40716_data
