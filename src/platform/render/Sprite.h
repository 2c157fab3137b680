// An image the renderers draw: a named region of the texture atlas, or a polygon mesh in local
// units (province shapes). Shared by pointer and never changed once made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    enum class Kind { Image, Polygon };

    // A region of the atlas image `texture`: `rect` in atlas pixels (origin at the image's top
    // left, as the file stores it), drawn `size` world units large with its `pivot` (0..1 over
    // the image, from the bottom left) at the object's position.
    static SpritePtr MakeImage(std::string name, std::string texture, Rect rect, Vector2 size,
                               Vector2 pivot = {0.5f, 0.5f});
    // A filled polygon: vertices in local units and three indices per triangle.
    static SpritePtr MakePolygon(std::string name, std::vector<Vector2> vertices,
                                 std::vector<uint32_t> triangles);

    Kind GetKind() const { return _kind; }
    const std::string& Name() const { return _name; }
    const std::string& Texture() const { return _texture; }
    const Rect& TextureRect() const { return _rect; }
    // Atlas pixels per world unit across the image (0 for a polygon).
    float PixelsPerUnit() const;
    Vector2 Pivot() const { return _pivot; }
    const std::vector<Vector2>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Triangles() const { return _triangles; }

    // Size in world units (an image: its pixel size over pixels per unit; a polygon: its bounds).
    Vector2 Size() const { return _bounds.Size(); }
    // Local bounds around the object's origin (the pivot of an image sits at the origin).
    const Rect& Bounds() const { return _bounds; }

private:
    Sprite() = default;

    Kind _kind = Kind::Image;
    std::string _name;
    std::string _texture;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    std::vector<Vector2> _vertices;
    std::vector<uint32_t> _triangles;
    Rect _bounds;
};
