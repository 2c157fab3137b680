// Plain triangles of one colour each (the map's links and its outline) are filled as runs of
// pixels instead of by the renderer's triangle fill: the same pixels but for a pixel at either
// end of a row, where an edge passes a pixel's centre; the same blending where two triangles
// overlap; and a mesh shading between colours is left to the renderer.
#if BF_HAVE_FRONTEND
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include <SDL.h>

#include "frontend/Mesh.h"
#include "frontend/PolygonPainter.h"
#include "frontend/SdlLibrary.h"
#include "frontend/SdlMesh.h"

namespace {
constexpr int c_size = 64;

Mesh Quads(const std::vector<std::array<Vector2, 4>>& quads, Color color) {
    Mesh mesh;
    for (const auto& q : quads)
        mesh.AddQuad({q[0], color, {}}, {q[1], color, {}}, {q[2], color, {}}, {q[3], color, {}});
    return mesh;
}

struct FlatCase {
    const char* name;
    Mesh mesh;
    int rows;  // the rows the mesh spans: each of its two ends may fall a pixel aside
};

class FlatMesh : public testing::TestWithParam<FlatCase> {
protected:
    FlatMesh() {
        _frame = SDL_CreateRGBSurfaceWithFormat(0, c_size, c_size, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_frame);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    ~FlatMesh() override {
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_frame);
    }

    std::vector<Uint32> Painted(const std::function<void()>& paint) {
        SDL_SetRenderDrawColor(_renderer, 30, 60, 90, 255);
        SDL_RenderClear(_renderer);
        paint();
        SDL_RenderPresent(_renderer);
        const auto* pixels = static_cast<const Uint32*>(_frame->pixels);
        return {pixels, pixels + c_size * c_size};
    }

    static int Differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int differing = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            bool differs = false;
            for (int shift = 0; shift < 24; shift += 8)
                differs |= std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)) > 2;
            differing += differs;
        }
        return differing;
    }

    SdlLibrary _sdl{SdlLibrary::Video::Offscreen};
    SDL_Surface* _frame = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

TEST_P(FlatMesh, PaintsWhatTheRenderersTriangleFillPaints) {
    const FlatCase& c = GetParam();
    const std::vector<Uint32> triangles =
        Painted([&] { SdlMesh::Draw(*_renderer, c.mesh, nullptr); });
    PolygonPainter painter(*_renderer);
    bool painted = false;
    const std::vector<Uint32> runs = Painted([&] { painted = painter.PaintFlat(c.mesh); });
    ASSERT_TRUE(painted);
    EXPECT_NE(Differing(triangles, Painted([] {})), 0);  // the mesh is on the frame at all
    EXPECT_LE(Differing(runs, triangles), 2 * c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, FlatMesh,
    testing::Values(FlatCase{"SlantedLine",
                             Quads({{{{3.2f, 5.1f}, {5.7f, 3.4f}, {60.3f, 55.8f}, {57.6f, 58.2f}}}},
                                   Color(0.9f, 0.8f, 0.1f)),
                             56},
                    FlatCase{"SeeThroughJoint",
                             Quads({{{{4, 10}, {30, 10.5f}, {30.2f, 16}, {4.3f, 15.5f}}},
                                    {{{26.5f, 9.8f}, {31.5f, 9.8f}, {31.2f, 50}, {26.1f, 50.3f}}}},
                                   Color(1, 1, 1, 0.5f)),
                             41}),
    [](const testing::TestParamInfo<FlatCase>& info) { return info.param.name; });

TEST_F(FlatMesh, LeavesShadingToTheRenderer) {
    PolygonPainter painter(*_renderer);
    Mesh shaded = Quads({{{{2, 2}, {20, 2}, {20, 20}, {2, 20}}}}, Color(1, 0, 0));
    shaded.vertices[2].color = Color(0, 0, 1);
    const std::vector<Uint32> before = Painted([] {});
    bool painted = true;
    EXPECT_EQ(Painted([&] { painted = painter.PaintFlat(shaded); }), before);
    EXPECT_FALSE(painted);
}
}  // namespace
#endif
