/*
 * Places children in a grid of equal cells. Rebuild takes the column count first, derives the rows
 * from it, lets FitTo resize the group, and only then asks for the start, because AlignedStart
 * reads the group's current size.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

int GridLayoutGroup::ColumnCount(int childCount) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last cell needs no gap after it, hence the added spacing: width 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The small term keeps a rounding error just below 3 from
    // costing a column.
    return std::max(1, int(std::floor((InnerSize().x + spacing.x) / step + 1e-4f)));
}

void GridLayoutGroup::Rebuild() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = int(children.size());
    const int columns = ColumnCount(n);
    const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    // A row that is not full is aligned by the cells it really has.
    const int usedColumns = std::min(columns, n);
    const Vector2 block{usedColumns * cellSize.x + std::max(0, usedColumns - 1) * spacing.x,
                        rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
    // The flexible column count depends on the width, so only the height may be fitted there.
    FitTo(block, constraint == Constraint::FixedRowCount, constraint != Constraint::FixedRowCount);
    const Vector2 start = AlignedStart(block);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns, column = i % columns;
        const Vector2 at{start.x + column * (cellSize.x + spacing.x),
                         start.y + row * (cellSize.y + spacing.y)};
        Place(*children[size_t(i)], at, cellSize);
    }
}
