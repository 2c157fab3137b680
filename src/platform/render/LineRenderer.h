// Draws a strip through a list of points (world space, or local to the object), its width and
// colour running from the start to the end value; the material's texture repeats along it.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

class LineRenderer final : public Renderer {
public:
    // How the texture maps onto the line: once over the whole length, or once per world unit.
    enum class TextureMode { Stretch, Tile };

    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    TextureMode textureMode = TextureMode::Stretch;
    Material material;

    int PositionCount() const { return int(_points.size()); }
    void SetPositionCount(int count);            // new points start at the origin
    void SetPosition(int index, Vector3 point);  // an index out of range is ignored
    Vector3 GetPosition(int index) const;        // the origin for an index out of range
    void SetPositions(std::vector<Vector3> points) { _points = std::move(points); }
    const std::vector<Vector3>& Positions() const { return _points; }
    // The points in world space, whatever useWorldSpace says.
    std::vector<Vector3> WorldPositions() const;

private:
    std::vector<Vector3> _points;
};
