#pragma once

#include "app/DocumentEditAction.h"
#include "data/p40716/LibraryData.h"

namespace p40716_action
{
// Replaces the whole library (receiving all data from the device).
class SetLibraryDataAction : public application::DocumentEditAction
{
public:
    explicit SetLibraryDataAction(const p40716_data::LibraryData& newLibrary);

    int getSizeInUnits() override { return 107504; }

protected:
    void keepOldState() override;
    void applyChange() override;
    void restoreOldState() override;

private:
    const p40716_data::LibraryData newLibrary;
    p40716_data::LibraryData oldLibrary;
};
} // namespace p40716_action
