/*
 * Maps the rows from the drop row on to the dragged preset codes, in drag order.
 */
#include "ui/programlist/DragCopyPreset.h"

#include <algorithm>

namespace ui
{
void DragCopyPreset::compute(const std::vector<int>& presetCodes, int dropRow)
{
    targetToSource.clear();
    if (dropRow < 0)
        return;
    // With 100 rows, 5 codes dropped on row 98 give a count of 2: rows 98 and 99 take the first
    // two codes.
    const auto count = std::min(static_cast<int>(presetCodes.size()), numRows - dropRow);
    for (int i = 0; i < count; ++i)
        targetToSource[dropRow + i] = presetCodes[static_cast<size_t>(i)];
}
} // namespace ui
