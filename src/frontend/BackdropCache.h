// The map under everything else (the leading run of filled polygons in the draw order, with the
// camera's background) painted into a texture kept between frames: while the camera and the
// provinces' colours stay as they were, a frame copies the picture instead of filling every
// province again. A frame whose key differs paints it afresh.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
class Sprite;

// Everything the backdrop's picture depends on.
struct BackdropKey {
    struct Shape {
        const Sprite* sprite;
        Vector3 position;
        float angle;
        Vector2 scale;
        Color color;
        bool outlined;
        bool operator==(const Shape&) const = default;
    };

    int width = 0, height = 0;
    Vector3 camera;
    float cameraSize = 0;
    Color background;
    std::vector<Shape> shapes;
    bool operator==(const BackdropKey&) const = default;
};

class BackdropCache {
public:
    explicit BackdropCache(SDL_Renderer& renderer) : _renderer(renderer) {}
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Puts the backdrop on the frame, calling `paintShapes` (over the cleared background) only
    // when the picture is not the one of `key`.
    void Paint(BackdropKey key, const std::function<void()>& paintShapes);

private:
    bool Redraw(const std::function<void()>& paintShapes);
    bool MakeTexture();
    void Clear();

    SDL_Renderer& _renderer;
    SDL_Texture* _texture = nullptr;
    bool _valid = false;
    BackdropKey _key;
};
