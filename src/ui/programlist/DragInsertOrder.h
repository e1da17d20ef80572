#pragma once

#include <vector>

namespace ui
{
// Moving the dragged rows to an insertion point: the new order of all rows (order[i] is the
// row whose contents go to row i) and the first new row of the moved block.
class DragInsertOrder
{
public:
    explicit DragInsertOrder(int rowCount) : numRows(rowCount) {}

    // dragged: ascending row indices; insertIndex: 0...rowCount, before which row they go.
    void compute(const std::vector<int>& dragged, int insertIndex);

    const std::vector<int>& getOrder() const { return order; }
    int getInsertIndex() const { return adjustedInsertIndex; }

private:
    int numRows;
    std::vector<int> order;
    int adjustedInsertIndex = 0;
};
} // namespace ui
