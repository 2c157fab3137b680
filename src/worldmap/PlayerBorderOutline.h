// A bright line along the border of the player's country. The country wears the chosen flag's
// colour, which no palette can keep apart from its neighbours', so the line sets it apart. Redrawn
// whenever the player's provinces change; hidden during a battle, whose board shows the bases.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;
class Province;

class PlayerBorderOutline final : public Component {
public:
    // Set in the scene.
    float Width = 0.03f;
    Color LineColor = Color::White();
    int SortingOrder = 0;

    // The border of the union of the provinces: the edges of their outlines that no two of them
    // share, chained into lines (world positions). Points a hair apart are one point, and an
    // edge that runs past a neighbour's corner is cut there, so a T-junction leaves no dash.
    static std::vector<std::vector<Vector2>> BorderOf(const std::vector<const Province*>& provinces);

private:
    void LateUpdate() override;
    void Redraw(const std::vector<const Province*>& provinces);
    void Show(bool shown);

    size_t _drawnSignature = 0;
    bool _shown = true;
    std::vector<Ref<SceneObject>> _lines;
};
