// Pictures kept as drawn: when one is made and dropped, and that copying it paints what the
// stretched, mirrored and tinted copy of the source paints.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "frontend/BakedPictureCache.h"
#include "frontend/SdlLibrary.h"

namespace {
// Runs the picture cache on a software renderer that draws into a 24 by 24 surface, so that
// results can be read back as pixels. Stretched makes the reference with SDL's general copy; the
// cache's picture is then painted over the same grey and ExpectFrameIs compares the two. Both use
// the one surface, so the reference is copied out before the frame is cleared again. Frames exist
// for the cache only through EndFrame, which the tests call by hand.
class BakedPictureCacheTest : public ::testing::Test {
protected:
    static constexpr int c_frame = 24;

    BakedPictureCacheTest() {
        _frame = SDL_CreateRGBSurfaceWithFormat(0, c_frame, c_frame, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_frame);
        _source = MakeSource();
    }
    // The texture belongs to the renderer and the renderer draws into the surface, so they go in
    // the reverse order of their making.
    ~BakedPictureCacheTest() override {
        SDL_DestroyTexture(_source);
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_frame);
    }

    // 4 by 4: an opaque red left half, a half-transparent blue right half with a green corner.
    SDL_Texture* MakeSource() {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<Uint32*>(image->pixels);
        // Indexing by y * 4 + x relies on rows without padding, which holds for 4 pixels of 4
        // bytes. Green fills only the right half of the top row, so a flip either way moves it and
        // a wrong flip shows.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pixels[y * 4 + x] = x < 2 ? 0xffff0000u : (y == 0 ? 0x8000ff00u : 0x800000ffu);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, image);
        SDL_FreeSurface(image);
        // Blending lets the grey through the right half: alpha 128 over grey 90 turns blue 255
        // into about 173.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    void ClearGrey() {
        SDL_SetRenderDrawColor(_renderer, 90, 90, 90, 255);
        SDL_RenderClear(_renderer);
    }

    // The pitch is in bytes, hence the division by 4. Draws must have been presented before this
    // reads them.
    Uint32 Pixel(int x, int y) const {
        return static_cast<const Uint32*>(_frame->pixels)[y * (_frame->pitch / 4) + x];
    }

    // The frame after the source is copied stretched, mirrored and tinted as `look` says, by the
    // renderer's own general copy, over grey.
    std::vector<Uint32> Stretched(const PictureLook& look, const SDL_Rect& to) {
        ClearGrey();
        SDL_SetTextureColorMod(_source, look.r, look.g, look.b);
        SDL_SetTextureAlphaMod(_source, look.a);
        SDL_RenderCopyEx(_renderer, _source, &_whole, &to, 0, nullptr, SDL_RendererFlip(look.flip));
        // The cache is given this same texture afterwards, so a tint left on it could be applied
        // twice.
        SDL_SetTextureColorMod(_source, 255, 255, 255);
        SDL_SetTextureAlphaMod(_source, 255);
        // The renderer may queue its draws; presenting carries them out before the surface's
        // pixels are read.
        SDL_RenderPresent(_renderer);
        return {static_cast<Uint32*>(_frame->pixels),
                static_cast<Uint32*>(_frame->pixels) + c_frame * c_frame};
    }

    // Compares blue, green and red by shifts of 0, 8 and 16 and leaves alpha out. The first pixel
    // that is off ends this helper, but the calling test goes on.
    void ExpectFrameIs(const std::vector<Uint32>& want) const {
        for (int y = 0; y < c_frame; ++y)
            for (int x = 0; x < c_frame; ++x)
                for (int shift = 0; shift < 24; shift += 8) {
                    const int wanted = int(want[size_t(y * c_frame + x)] >> shift) & 255;
                    const int got = int(Pixel(x, y) >> shift) & 255;
                    ASSERT_LE(std::abs(wanted - got), 2) << x << "," << y;  // blend rounding only
                }
    }

    SDL_Surface* _frame = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _source = nullptr;
    // Members are set up before the constructor's body and torn down after the destructor's, so
    // SDL is running for as long as the surface, renderer and texture exist.
    SdlLibrary _sdl{SdlLibrary::Video::Offscreen};
    const SDL_Rect _whole{0, 0, 4, 4};
};

TEST_F(BakedPictureCacheTest, KeptFromTheSecondFrameRunningUntilAFrameGoesWithoutIt) {
    BakedPictureCache cache(*_renderer);
    const PictureLook big{12, 12};
    EXPECT_EQ(cache.Get(*_source, _whole, big), nullptr);  // asked for once: perhaps growing
    cache.EndFrame();
    SDL_Texture* kept = cache.Get(*_source, _whole, big);
    ASSERT_NE(kept, nullptr);
    cache.EndFrame();
    // The same pointer shows that the picture is reused and not made again each frame.
    EXPECT_EQ(cache.Get(*_source, _whole, big), kept);
    cache.EndFrame();
    cache.EndFrame();  // a frame that did not draw it
    EXPECT_EQ(cache.KeptCount(), 0u);
    // Dropping the picture also forgets the earlier requests, so the look has to be asked for in
    // two frames running once more.
    EXPECT_EQ(cache.Get(*_source, _whole, big), nullptr);
}

TEST_F(BakedPictureCacheTest, NothingIsMadeForPlainCopiesOrChangingSizes) {
    BakedPictureCache cache(*_renderer);
    for (int frame = 0; frame < 3; ++frame) {
        // The source's own size with no flip or tint: a kept copy would save nothing over copying
        // the source.
        EXPECT_EQ(cache.Get(*_source, _whole, PictureLook{4, 4}), nullptr);
        // The sizes run 5, 6, 7, so no look is asked for in two frames running and none is kept.
        EXPECT_EQ(cache.Get(*_source, _whole, PictureLook{5 + frame, 5 + frame}), nullptr);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.KeptCount(), 0u);
    EXPECT_EQ(cache.Get(*_source, _whole, PictureLook{1000, 1000}), nullptr);  // too large
}

TEST_F(BakedPictureCacheTest, KeptCopyPaintsWhatTheStretchedMirroredTintedCopyPaints) {
    const Color tint{1, 0.5f, 0.5f, 0.75f};
    const PictureLook look = PictureLook::Of(16, 12, SDL_FLIP_HORIZONTAL, tint);
    const SDL_Rect to{3, 5, 16, 12};
    const std::vector<Uint32> stretched = Stretched(look, to);

    BakedPictureCache cache(*_renderer);
    // The result is ignored because this first request only gets the look noticed; the picture
    // comes in the next frame.
    cache.Get(*_source, _whole, look);
    cache.EndFrame();
    SDL_Texture* kept = cache.Get(*_source, _whole, look);
    ASSERT_NE(kept, nullptr);
    ClearGrey();
    // No flip or tint is passed here and the source is now unmodulated, so both must already be in
    // the kept picture.
    SDL_RenderCopy(_renderer, kept, nullptr, &to);
    SDL_RenderPresent(_renderer);
    ExpectFrameIs(stretched);
    // Guards against two equally blank frames passing the comparison. It reads (4, 11) and (17,
    // 11), one in each half and below the green row, where mirrored blue must differ from red.
    EXPECT_NE(Pixel(to.x + 1, to.y + 6), Pixel(to.x + to.w - 2, to.y + 6));  // two halves drawn
}

// A picture whose size changes every frame, as under a zoom, is painted by way of its kept
// mirrored, tinted copy at its own size, and must look as the general copy paints it.
struct ResizedCase {
    const char* name;
    int width, height, flip;
    Color tint;
};

class BakedPictureResized : public BakedPictureCacheTest,
                            public testing::WithParamInterface<ResizedCase> {};

// Unlike Get, PaintResized has to succeed on the first request, with no earlier frame, since a
// size that keeps changing never comes twice.
TEST_P(BakedPictureResized, PaintsWhatTheStretchedMirroredTintedCopyPaints) {
    const ResizedCase& c = GetParam();
    const PictureLook look = PictureLook::Of(c.width, c.height, c.flip, c.tint);
    const SDL_Rect to{2, 3, c.width, c.height};
    const std::vector<Uint32> stretched = Stretched(look, to);

    BakedPictureCache cache(*_renderer);
    ClearGrey();
    ASSERT_TRUE(cache.PaintResized(*_source, _whole, look, to));
    SDL_RenderPresent(_renderer);
    ExpectFrameIs(stretched);
    // The offsets also suit the smallest case, 6 by 3: columns 1 and 4 lie in different halves,
    // and row 2 is its last.
    EXPECT_NE(Pixel(to.x + 1, to.y + 2), Pixel(to.x + to.w - 2, to.y + 2));  // two halves drawn
}

// The sizes cover growth by uneven factors (15 by 9 from 4 by 4), a mirrored tint with alpha, and
// a picture widened while its height shrinks.
INSTANTIATE_TEST_SUITE_P(Looks, BakedPictureResized,
                         testing::Values(ResizedCase{"Plain", 15, 9, 0, Color::White()},
                                         ResizedCase{"MirroredTinted", 16, 12, SDL_FLIP_HORIZONTAL,
                                                     Color{1, 0.5f, 0.5f, 0.75f}},
                                         ResizedCase{"UpsideDownSquashed", 6, 3, SDL_FLIP_VERTICAL,
                                                     Color{0.2f, 1, 1, 1}}),
                         [](const testing::TestParamInfo<ResizedCase>& info) {
                             return info.param.name;
                         });

TEST_F(BakedPictureCacheTest, TooLargeToResizeIsLeftToTheCaller) {
    BakedPictureCache cache(*_renderer);
    // Refused at 300 by 20, where 16 by 12 is accepted above, so a caller has to check the result
    // and keep another way to paint.
    EXPECT_FALSE(cache.PaintResized(*_source, _whole, PictureLook{300, 20}, {0, 0, 300, 20}));
}
}  // namespace
#endif
