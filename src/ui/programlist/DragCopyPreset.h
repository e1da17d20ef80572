#pragma once

#include <map>
#include <vector>

namespace ui
{
// Copying dragged preset programs onto the rows from the drop row on; those that would run
// past the last row are left out.
class DragCopyPreset
{
public:
    explicit DragCopyPreset(int rowCount = 100) : numRows(rowCount) {}

    void compute(const std::vector<int>& presetCodes, int dropRow);

    // Target row to preset code (PresetDataDragItem), ascending by target.
    const std::map<int, int>& getTargetToSource() const { return targetToSource; }

private:
    int numRows;
    std::map<int, int> targetToSource;
};
} // namespace ui
