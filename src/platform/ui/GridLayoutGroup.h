// Lays the active children out in equal cells, row by row from the top left. The column count
// comes from the constraint, or (flexible) from how many cells fit the group's width.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns for `childCount` children under the current constraint and width (at least 1).
    int ColumnCount(int childCount) const;
    void Rebuild() override;
};
