/*
 * Builds the restriction from the program record's name length and the set of characters a program
 * name may hold.
 */
#include "ui/p40716/ProgramNameInputFilter.h"

#include "data/p40716/ProgramData.h"
#include "data/p40716/ProgramNameText.h"

namespace p40716_ui
{
ProgramNameInputFilter::ProgramNameInputFilter()
    : LengthAndCharacterRestriction(p40716_data::ProgramData::nameLength,
                                    p40716_data::programNameCharacters())
{
}
} // namespace p40716_ui
