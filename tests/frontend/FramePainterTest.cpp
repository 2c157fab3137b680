// Whole frames painted offscreen with the software renderer, read back pixel by pixel: the world
// through the main camera the right way up, filled UI images, and the ad card over everything.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include <SDL.h>

#include "frontend/FramePainter.h"
#include "frontend/OverlayPainter.h"
#include "frontend/SdlLibrary.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace {
struct Rgb {
    int r, g, b;
};

class FramePainterTest : public EngineFixture {
protected:
    static constexpr int c_width = 108, c_height = 192;

    FramePainterTest() {
        engine.GetScreen() = Screen{c_width, c_height};
        SceneObject& camera = scene().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>().backgroundColor = Color::Black();  // 5 units up, 2.8 across
        _surface = SDL_CreateRGBSurfaceWithFormat(0, c_width, c_height, 32, SDL_PIXELFORMAT_RGBA32);
    }
    ~FramePainterTest() override { SDL_FreeSurface(_surface); }

    // A red square of `side` world units at `at`.
    SpriteRenderer& Square(Vector3 at, float side) {
        SceneObject& object = scene().CreateObject("Square");
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        const float h = side / 2;
        renderer.sprite =
            Sprite::MakePolygon("Square", {{-h, -h}, {h, -h}, {h, h}, {-h, h}}, {0, 1, 2, 0, 2, 3});
        renderer.color = Color(1, 0, 0);
        return renderer;
    }

    void Paint(int frames = 1, const std::function<void()>& betweenFrames = nullptr) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        {
            // One painter for every frame, as the window keeps it.
            FramePainter painter(*renderer, engine, engine.GetServices());
            for (int frame = 0; frame < frames; ++frame) {
                if (frame > 0 && betweenFrames) betweenFrames();
                engine.Run(1);
                painter.Paint(nullptr, nullptr);
                SDL_RenderPresent(renderer);
            }
        }
        SDL_DestroyRenderer(renderer);
    }

    // x, y in window pixels from the top left.
    Rgb Pixel(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(_surface->pixels) + y * _surface->pitch;
        return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
    }

    SdlLibrary _sdl{SdlLibrary::Video::Offscreen};
    SDL_Surface* _surface = nullptr;
};

TEST_F(FramePainterTest, WorldIsPaintedThroughTheCameraWithUpOnTop) {
    Square({0, 2.5f, 0}, 2);  // the upper quarter of the screen, centred
    Paint();
    EXPECT_EQ(Pixel(54, 48).r, 255);  // a quarter down from the top
    EXPECT_EQ(Pixel(54, 144).r, 0);   // a quarter up from the bottom
    EXPECT_EQ(Pixel(54, 48).g, 0);
    EXPECT_EQ(Pixel(5, 48).r, 0);  // beside the square
}

// The map under everything is kept from frame to frame: a province that changes colour, and a
// camera that moves, are painted anew.
TEST_F(FramePainterTest, KeptMapFollowsColourAndCameraChanges) {
    SpriteRenderer& square = Square({0, 2.5f, 0}, 2);
    Paint(2, [&] { square.color = Color(0, 1, 0); });
    EXPECT_EQ(Pixel(54, 48).g, 255);
    EXPECT_EQ(Pixel(54, 48).r, 0);
    Transform& camera = Camera::Main(engine)->GetTransform();
    Paint(2, [&] { camera.SetPosition(camera.Position() + Vector3(0, 2.5f, 0)); });
    EXPECT_EQ(Pixel(54, 96).g, 255);  // the square is now in the middle of the screen
    EXPECT_EQ(Pixel(54, 20).g, 0);
}

TEST_F(FramePainterTest, FilledImageShowsOnlyItsFill) {
    UiBuilder ui = UiBuilder::MakeCanvas(scene(), "Canvas");
    Image& bar = ui.Image("Bar");
    bar.color = Color(0, 0, 1);
    bar.type = Image::Type::Filled;
    bar.SetFillAmount(0.5f);
    Paint();
    EXPECT_EQ(Pixel(20, 96).b, 255);
    EXPECT_EQ(Pixel(88, 96).b, 0);
}

// A share bar's fills lie stacked, the widest first, each narrower one drawn over it: every
// share shows in its own colour, along the fill's direction, and a see-through layer over them
// lets them all show through.
struct StackedFillCase {
    const char* name;
    Image::FillMethod method;
    int origin;  // 0 left or bottom, 1 right or top
};

class StackedFills : public FramePainterTest, public testing::WithParamInterface<StackedFillCase> {
protected:
    // Window pixel `along` of the way along the fill's direction, from where it starts.
    Rgb Along(float along) const {
        const float fromStart = GetParam().origin == 0 ? along : 1 - along;
        return GetParam().method == Image::FillMethod::Vertical
                   ? Pixel(c_width / 2, int(float(c_height) * (1 - fromStart)))
                   : Pixel(int(float(c_width) * fromStart), c_height / 2);
    }
};

TEST_P(StackedFills, EachShareShowsInItsColour) {
    UiBuilder ui = UiBuilder::MakeCanvas(scene(), "Canvas");
    const std::array<std::pair<float, Color>, 3> fills{
        {{1.f, Color(1, 0, 0)}, {0.75f, Color(0, 1, 0)}, {0.25f, Color(0, 0, 1)}}};
    for (const auto& [amount, color] : fills) {
        Image& fill = ui.Image("Fill");
        fill.color = color;
        fill.type = Image::Type::Filled;
        fill.fillMethod = GetParam().method;
        fill.fillOrigin = GetParam().origin;
        fill.SetFillAmount(amount);
    }
    Paint();
    EXPECT_EQ(Along(0.1f).b, 255);
    EXPECT_EQ(Along(0.26f).g, 255);  // just past the narrower fill's end
    EXPECT_EQ(Along(0.5f).g, 255);
    EXPECT_EQ(Along(0.76f).r, 255);
    EXPECT_EQ(Along(0.9f).r, 255);
    EXPECT_EQ(Along(0.9f).g, 0);
    EXPECT_EQ(Along(0.99f).r, 255);  // to the far end

    ui.Image("Veil").color = Color(0, 0, 0, 0.5f);
    Paint();
    EXPECT_NEAR(Along(0.1f).b, 128, 2);
    EXPECT_NEAR(Along(0.5f).g, 128, 2);
    EXPECT_NEAR(Along(0.9f).r, 128, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, StackedFills,
    testing::Values(StackedFillCase{"FromTheLeft", Image::FillMethod::Horizontal, 0},
                    StackedFillCase{"FromTheRight", Image::FillMethod::Horizontal, 1},
                    StackedFillCase{"FromTheBottom", Image::FillMethod::Vertical, 0},
                    StackedFillCase{"FromTheTop", Image::FillMethod::Vertical, 1}),
    [](const testing::TestParamInfo<StackedFillCase>& info) { return info.param.name; });

TEST_F(FramePainterTest, AdCardCoversTheGameWhileAnAdShows) {
    Square({0, 0, 0}, 4);
    IAdMediation& ads = *engine.GetServices().ads;
    ads.Initialize("key");
    engine.Run(1);
    ads.LoadRewarded("unit");
    engine.RunSeconds(2);  // the stand-in's load latency
    ASSERT_TRUE(ads.IsRewardedReady("unit"));
    ads.ShowRewarded("unit", "test");
    ASSERT_TRUE(ads.IsShowing());
    Paint();
    const Rgb card = Pixel(c_width / 8, c_height / 2);  // inside the card, left of its text
    EXPECT_NEAR(card.r, 41, 8);                         // the windows' dark panel
    EXPECT_NEAR(card.b, 64, 8);
    EXPECT_LT(Pixel(54, 10).r, 40);  // the backdrop hides the red square's surroundings too
    const Rect close = OverlayPainter::AdCloseButton(c_width, c_height);
    const Rgb button = Pixel(int(close.x) + 1, int(close.y) + 1);
    EXPECT_NEAR(button.b, 209, 8);  // the buttons' blue
}
}  // namespace
#endif
