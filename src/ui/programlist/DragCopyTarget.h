#pragma once

#include <map>
#include <vector>

namespace ui
{
// Copying the dragged rows (Alt held) onto the rows from the drop row on; a block that would
// run past the end is moved up so that it ends on the last row.
class DragCopyTarget
{
public:
    explicit DragCopyTarget(int rowCount = 100) : numRows(rowCount) {}

    void compute(const std::vector<int>& dragged, int dropRow);

    // Target row to source row, ascending by target.
    const std::map<int, int>& getTargetToSource() const { return targetToSource; }

private:
    int numRows;
    std::map<int, int> targetToSource;
};
} // namespace ui
