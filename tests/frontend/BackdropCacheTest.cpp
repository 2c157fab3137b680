// The kept map under a moving camera: a picture moved by whole pixels, with only the strips it
// uncovers painted, must match the same view painted whole, however the moves add up; a camera
// at rest is shown exactly; a zoom shows the picture stretched, close to the view painted whole,
// and paints the map whole only now and then. The provinces here have no borders: a border line
// cut at a strip's edge may step a pixel aside from the whole painting's until the camera comes
// to rest.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include <SDL.h>

#include "frontend/BackdropCache.h"
#include "frontend/FramePainter.h"
#include "frontend/SdlLibrary.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// A camera move a frame, in the picture's pixels (x right, y up), or a zoom.
struct MoveCase {
    const char* name;
    float pixelsX, pixelsY;
    float sizeFactor;  // of the camera's view a frame
    int frames;
    int stillFrames;  // at rest after the moves
};

class BackdropScroll : public EngineFixture, public testing::WithParamInterface<MoveCase> {
protected:
    // 16 pixels a unit, so every move below is a whole number of binary fractions of a unit.
    static constexpr int c_width = 96, c_height = 160;
    static constexpr float c_cameraSize = 5;
    static constexpr int c_edgeSlips = 4;
    // A stretched picture moves the provinces' edges by a pixel or two: a few hundredths of the
    // frame, along the edges only.
    static constexpr float c_stretchedShare = 0.06f;

    BackdropScroll() {
        engine.GetScreen() = Screen{c_width, c_height};
        SceneObject& object = scene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        Camera& camera = object.AddComponent<Camera>();
        camera.backgroundColor = Color(0.1f, 0.2f, 0.6f);
        camera.orthographicSize = c_cameraSize;
        // Provinces of several colours, slanted edges, one see-through, some past the screen. Their
        // corners sit on sixteenths of a unit, so every pixel position is worked out exactly
        // and a picture put together from moved pieces must equal the whole painting.
        Shape({{-3, -4}, {2.3125f, -3.125f}, {1.125f, 2.6875f}, {-2.625f, 1.875f}},
              Color(0.8f, 0.2f, 0.1f));
        Shape({{2.3125f, -3.125f}, {6.375f, -5.1875f}, {5.6875f, 3.3125f}, {1.125f, 2.6875f}},
              Color(0.2f, 0.7f, 0.3f));
        Shape({{-7, 2}, {-2.625f, 1.875f}, {1.125f, 2.6875f}, {-1.1875f, 8.5f}},
              Color(0.9f, 0.8f, 0.2f));
        Shape({{-6.5f, -7}, {-3, -4}, {-2.625f, 1.875f}, {-7.5f, -1}}, Color(0.5f, 0.3f, 0.7f));
        Shape({{0.375f, 0.1875f}, {3.875f, 0.875f}, {3.125f, 3.625f}, {2.1875f, 4.8125f}},
              Color(1, 1, 1, 0.5f));
    }

    void Shape(std::vector<Vector2> corners, Color color) {
        SceneObject& object = scene().CreateObject("Province");
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = Sprite::MakePolygon("Province", std::move(corners), {0, 1, 2, 0, 2, 3});
        renderer.color = color;
    }

    // Frames painted by one painter, as the window keeps it; `beforeFrame` runs before each.
    std::vector<uint8_t> Paint(int frames, const std::function<void(int)>& beforeFrame) {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, c_width, c_height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        EXPECT_NE(renderer, nullptr) << SDL_GetError();
        {
            FramePainter painter(*renderer, engine, engine.GetServices());
            for (int frame = 0; frame < frames; ++frame) {
                beforeFrame(frame);
                engine.Run(1);
                painter.Paint(nullptr, nullptr);
                SDL_RenderPresent(renderer);
            }
        }
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        std::vector<uint8_t> picture(pixels, pixels + surface->pitch * c_height);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return picture;
    }

    void Move(const MoveCase& c) {
        Camera& camera = *Camera::Main(engine);
        const float unitsPerPixel = 2 * camera.orthographicSize / float(c_height);
        camera.GetTransform().SetPosition(camera.GetTransform().Position() +
                                          Vector3{c.pixelsX, c.pixelsY, 0} * unitsPerPixel);
        camera.orthographicSize *= c.sizeFactor;
    }

    // Pixels whose colours differ by more than 2 in a channel, on and off the whole painting's
    // edges (a pixel whose neighbour there has another colour).
    struct Differences {
        int atEdges = 0, elsewhere = 0;
    };

    static Differences Compare(const std::vector<uint8_t>& moved,
                               const std::vector<uint8_t>& whole) {
        const auto colour = [&](int x, int y) {
            const size_t at = (size_t(y) * c_width + size_t(x)) * 4;
            return std::array<uint8_t, 3>{whole[at], whole[at + 1], whole[at + 2]};
        };
        Differences differences;
        for (int y = 0; y < c_height; ++y)
            for (int x = 0; x < c_width; ++x) {
                const size_t at = (size_t(y) * c_width + size_t(x)) * 4;
                bool differs = false;
                for (size_t channel = 0; channel < 3; ++channel)
                    differs |= std::abs(int(moved[at + channel]) - int(whole[at + channel])) > 2;
                if (!differs) continue;
                const bool edge = (x > 0 && colour(x - 1, y) != colour(x, y)) ||
                                  (x + 1 < c_width && colour(x + 1, y) != colour(x, y)) ||
                                  (y > 0 && colour(x, y - 1) != colour(x, y)) ||
                                  (y + 1 < c_height && colour(x, y + 1) != colour(x, y));
                ++(edge ? differences.atEdges : differences.elsewhere);
            }
        return differences;
    }

    SdlLibrary _sdl{SdlLibrary::Video::Offscreen};
};

TEST_P(BackdropScroll, MatchesTheSameViewPaintedWhole) {
    const MoveCase& c = GetParam();
    // The map at rest for two frames, so its picture is kept from where the moves start.
    const std::vector<uint8_t> moved = Paint(2 + c.frames + c.stillFrames, [&](int frame) {
        if (frame >= 2 && frame < 2 + c.frames) Move(c);
    });
    const std::vector<uint8_t> whole = Paint(1, [](int) {});
    ASSERT_EQ(moved.size(), whole.size());
    if (c.stillFrames > 0)
        EXPECT_EQ(moved, whole);  // at rest, exactly the painted view
    else if (c.sizeFactor != 1) {
        const Differences differences = Compare(moved, whole);
        EXPECT_LE(float(differences.atEdges + differences.elsewhere),
                  c_stretchedShare * float(c_width * c_height));
    } else {
        // An edge through a pixel's centre may fall either side of it, the row's crossing being
        // worked out from another first row; anything more is a piece put in the wrong place.
        const Differences differences = Compare(moved, whole);
        EXPECT_EQ(differences.elsewhere, 0);
        EXPECT_LE(differences.atEdges, c_edgeSlips);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, BackdropScroll,
    testing::Values(MoveCase{"WholePixelsRightAndUp", 3, 2, 1, 6, 0},
                    MoveCase{"FractionsAddingToWholePixels", 1.25f, -0.75f, 1, 8, 0},
                    MoveCase{"FarLeftAndDown", -37, -23, 1, 5, 0},
                    MoveCase{"FractionsThenAtRest", 0.3f, 0.7f, 1, 5, 1},
                    MoveCase{"ZoomingIn", 0, 0, 0.97f, 4, 0},
                    MoveCase{"ZoomingOut", 0, 0, 1.03f, 4, 0},
                    MoveCase{"ZoomingInWhileMoving", 1.5f, -2.25f, 0.95f, 6, 0},
                    MoveCase{"ZoomingInThenAtRest", 0, 0, 0.9f, 4, 1},
                    MoveCase{"ZoomingOutThenAtRest", 0, 0, 1.1f, 4, 2}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });
// A pinch in and out again over many frames paints the map whole only when the stretched picture
// no longer covers the view or grows too coarse, and the frame the view holds still paints it
// sharp at the exact view.
TEST(BackdropZoom, PaintsTheMapWholeOnlyNowAndThen) {
    SdlLibrary sdl{SdlLibrary::Video::Offscreen};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 96, 160, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::vector<float> wholePaintings;  // the scale of each
    {
        BackdropCache cache(*renderer);
        BackdropKey key{96, 160, {0, 0, -10}, 5, Color(0.1f, 0.2f, 0.6f), {}};
        key.shapes.push_back({nullptr, {}, 0, {1, 1}, Color(1, 0, 0), false});
        const auto paint = [&](const BackdropPart& part) {
            if (part.area.width == 96 && part.area.height == 160)
                wholePaintings.push_back(part.scale);
        };
        cache.Paint(key, paint);
        cache.Paint(key, paint);  // held: kept from here on
        const size_t atRest = wholePaintings.size();
        // In by a third, then out past where the pinch began.
        constexpr int c_framesIn = 40, c_framesOut = 60;
        for (int frame = 0; frame < c_framesIn + c_framesOut; ++frame) {
            key.cameraSize *= frame < c_framesIn ? 0.99f : 1.01f;
            cache.Paint(key, paint);
        }
        EXPECT_LE(wholePaintings.size() - atRest, 3u);
        const size_t pinched = wholePaintings.size();
        cache.Paint(key, paint);  // the pinch has ended
        ASSERT_EQ(wholePaintings.size(), pinched + 1);
        EXPECT_EQ(wholePaintings.back(), 1.f);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
}  // namespace
#endif
