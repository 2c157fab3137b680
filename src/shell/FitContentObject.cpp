/*
 * Works out the content's height from the number of children and the grid's cell, spacing and top
 * padding.
 */
#include "shell/FitContentObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

int FitContentObject::Rows(int childCount, float contentWidth, float cellWidth) {
    const int columns = cellWidth > 0 ? std::max(1, int(std::floor(contentWidth / cellWidth))) : 1;
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
    return (childCount + columns - 1) / columns;
}

void FitContentObject::Fit() {
    if (!_content || !_grid) return;
    const int children = int(_content->GetObject().Children().size());
    const int rows = Rows(children, _content->Size().x, _grid->cellSize.x);
    _content->sizeDelta.y =
        (_grid->cellSize.y + _grid->spacing.y) * float(rows) + _grid->padding.top;
}
