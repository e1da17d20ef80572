/*
 * Maps a consecutive block of target rows to the dragged source rows in drag order, keeping the
 * whole block inside the table.
 */
#include "ui/programlist/DragCopyTarget.h"

#include <algorithm>

namespace ui
{
void DragCopyTarget::compute(const std::vector<int>& dragged, int dropRow)
{
    targetToSource.clear();
    const auto count = static_cast<int>(std::min<size_t>(dragged.size(), static_cast<size_t>(numRows)));
    // With 100 rows, 3 rows dropped on row 99 start at 97. More rows than the table holds are cut
    // to numRows and start at 0.
    const auto start = std::max(0, std::min(dropRow, numRows - count));
    for (int i = 0; i < count; ++i)
        targetToSource[start + i] = dragged[static_cast<size_t>(i)];
}
} // namespace ui
