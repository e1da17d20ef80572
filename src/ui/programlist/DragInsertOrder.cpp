/*
 * Builds the new row order by taking out the dragged rows and putting them back, in the given
 * order, at the insertion point among the rows left.
 */
#include "ui/programlist/DragInsertOrder.h"

#include <algorithm>

namespace ui
{
void DragInsertOrder::compute(const std::vector<int>& dragged, int insertIndex)
{
    std::vector<int> kept;
    auto k = insertIndex;
    for (int row = 0; row < numRows; ++row)
    {
        if (std::find(dragged.begin(), dragged.end(), row) == dragged.end())
            kept.push_back(row);
        else if (static_cast<int>(kept.size()) < k)
            --k;
    }
    k = std::clamp(k, 0, static_cast<int>(kept.size()));

    order.assign(kept.begin(), kept.begin() + k);
    for (const auto row : dragged)
        if (row >= 0 && row < numRows)
            order.push_back(row);
    order.insert(order.end(), kept.begin() + k, kept.end());
    adjustedInsertIndex = k;
}
} // namespace ui
