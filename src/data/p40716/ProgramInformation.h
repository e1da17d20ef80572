#pragma once

#include "data/p40716/ProgrammerCommentInformation.h"

namespace p40716_data
{
// Programmer and comment of one program; its XML form is the content of ".prog_info" entries
// and of the information section of a serialized program.
class ProgramInformation : public ProgrammerCommentInformation
{
public:
    static constexpr const char* xmlRootName = "quarvel_ProgramInformation";

    const char* getXmlRootName() const override { return xmlRootName; }

    bool operator==(const ProgramInformation& other) const { return hasSameTexts(other); }
    bool operator!=(const ProgramInformation& other) const { return !hasSameTexts(other); }
};
} // namespace p40716_data
