/*
 * Returns the data center's library and the undo manager, both by reference through their
 * getInstance accessors.
 */
#include "support/CenterLibrary.h"

#include "data/p40716/DataCenter.h"

namespace testsupport
{
p40716_data::LibraryData& centerLibrary()
{
    return p40716_data::DataCenter::getInstance()->library();
}

application::ApplicationUndoManager& centerUndoManager()
{
    return *application::ApplicationUndoManager::getInstance();
}
} // namespace testsupport
