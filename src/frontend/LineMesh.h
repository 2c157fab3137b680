// Turns a line renderer's points into a strip of quads as wide as the line, its width and colour
// running from start to end. A textured line repeats its atlas region along the length (once
// over the line when stretched, once per world unit when tiled, moved by the material's offset),
// so the strip is cut wherever the texture wraps.
#pragma once

#include <functional>

#include "frontend/Mesh.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderQueue.h"

class LineMesh {
public:
    using ToPixels = std::function<Vector2(Vector3 world)>;

    // `region` is the texture's area in uv (0..1) of its texture; any region for a plain line.
    // `pixelsPerUnit` converts the world width to window pixels.
    static Mesh Build(const LineDrawable& line, const ToPixels& toPixels, float pixelsPerUnit,
                      const Rect& region);
};
