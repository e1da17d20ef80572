#pragma once

#include "data/p40716/DataCenter.h"

namespace p40716_action
{
// The library the actions change: the one the data center holds for the user.
inline p40716_data::LibraryData& editedLibrary()
{
    return p40716_data::DataCenter::getInstance()->library();
}
} // namespace p40716_action
