// Paints filled polygon sprites (provinces, veils, backdrops) as runs of pixels inside their
// outlines, with a thin border in a darker shade of the fill when the renderer asks for one.
// Outlines are worked out once per shape and kept as long as the shape is drawn. Plain
// triangles of one colour each (the map's links and outlines) are filled the same way: the
// renderer's own triangle fill visits every pixel of a triangle's bounding box, which for a long
// slanted line is most of the screen.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "frontend/Mesh.h"
#include "frontend/ScanlineFill.h"
#include "platform/render/PolygonOutline.h"
#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_FPoint;

class PolygonPainter {
public:
    explicit PolygonPainter(SDL_Renderer& renderer);
    ~PolygonPainter();

    // `pixels` are the sprite's vertices in the window's pixels.
    void Paint(const SpritePtr& sprite, const std::vector<Vector2>& pixels, Color color,
               bool outlined);
    // Fills an untextured mesh whose triangles are each of one colour; false, painting nothing,
    // for any other mesh.
    bool PaintFlat(const Mesh& mesh);

private:
    const PolygonOutline& OutlineOf(const SpritePtr& sprite);
    void Fill(const std::vector<Vector2>& pixels, const PolygonOutline& outline, Color color);
    void Border(const std::vector<Vector2>& pixels, const PolygonOutline& outline, Color fill);
    void FillRuns(Color color);
    void SetColor(Color color);
    static bool Flat(const Mesh& mesh);

    struct Shape {
        SpritePtr sprite;  // held, so no other shape takes its address
        PolygonOutline outline;
    };

    SDL_Renderer& _renderer;
    std::unordered_map<const Sprite*, Shape> _shapes;
    ScanlineFill _fill;
    std::vector<PixelRun> _runs;
    std::vector<SDL_Rect> _rects;
    std::vector<SDL_FPoint> _points;
    std::vector<Vector2> _corners;
    const PolygonOutline _triangle{{{0, 1, 2}}};
};
