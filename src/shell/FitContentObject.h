// Makes a scrolling grid's content exactly tall enough for its children, so the list scrolls to
// its last row and no further. The width is left alone.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GridLayoutGroup;
class RectTransform;

class FitContentObject final : public Component {
public:
    // Set in the scene.
    Ref<RectTransform> _content;
    Ref<GridLayoutGroup> _grid;

    void Fit();

    // Rows of `childCount` cells `cellWidth` wide in `contentWidth`; a content narrower than one
    // cell still holds one column.
    static int Rows(int childCount, float contentWidth, float cellWidth);
};
