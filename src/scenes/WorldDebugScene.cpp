/*
 * Shows the world map with each province tinted in its owner's colour, either whole or zoomed to
 * one region. Both entry points go through Make, which differs only in the focus name it is given
 * and creates a camera and one view component holding the loaded regions and fractions. The view
 * does its work once, in Start: it tints the provinces, gathers the positions to be shown into a
 * box, puts flags on the focused region and finally fits the camera to that box. Make has to fill
 * the view's fields before Start reads them.
 */
#include "scenes/WorldDebugScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Province.h"
#include "worldmap/model/Region.h"

namespace WorldDebugScene {
namespace {
// How much of the screen's short side a focused region fills.
constexpr float c_regionMargin = 1.25f;
// A province flag's size against the typical gap between the region's provinces.
constexpr float c_flagShare = 0.45f;
// Neighbouring provinces of one owner differ a little in shade, so each province reads.
constexpr int c_shades = 5;
constexpr float c_shadeStep = 0.06f;

// The box starts inside out, with min above max, so the first point added sets both corners. A box
// that never got a point stays inside out, which is how Frame recognises that there is nothing to
// show.
struct Bounds {
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    void Add(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vector2 Centre() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
};

// Paints the map in its authored owners' colours and frames it once the screen size is known.
class WorldDebugView final : public Component {
public:
    std::vector<Ref<Region>> regions;
    std::vector<Fraction> fractions;
    std::string focus;  // empty: the whole map

private:
    void Start() override {
        Bounds bounds;
        for (const Ref<Region>& region : regions) {
            if (!region) continue;
            const bool focused = region->Name() == focus;
            for (size_t i = 0; i < region->Provinces.size(); ++i) {
                const ProvincePtr& province = region->Provinces[i];
                Paint(*province, int(i));
                // The box holds province positions, not their outlines, so Frame has to add room
                // around it.
                if (focus.empty() || focused) bounds.Add(province->Pos().XY());
                if (focused) PlaceFlag(*province, *region);
            }
        }
        Frame(bounds);
    }

    // Gives null for an owner index outside the list, negative ones included; callers must also
    // expect a null pack or a pack without a body skin.
    const SkinPack* PackOf(int fraction) const {
        if (fraction < 0 || fraction >= int(fractions.size())) return nullptr;
        return fractions[size_t(fraction)].Pack.get();
    }

    void Paint(Province& province, int index) const {
        if (!province.ProvinceSprite) return;
        const SkinPack* pack = PackOf(province.Fraction);
        const Color base =
            pack && pack->BodyPackSkin ? pack->BodyPackSkin->FractionColor : Color::White();
        // Multiplying by 3 before taking the remainder spreads the shades: indices 0 to 4 give
        // factors 1, 0.82, 0.94, 0.76 and 0.88, so consecutive provinces differ by at least two
        // steps.
        const float shade = 1 - c_shadeStep * float((index * 3) % c_shades);
        province.ProvinceSprite->color = {base.r * shade, base.g * shade, base.b * shade, base.a};
    }

    void PlaceFlag(const Province& province, const Region& region) {
        const SkinPack* pack = PackOf(province.Fraction);
        if (!pack || !pack->BodyPackSkin || !pack->BodyPackSkin->Flag) return;
        SceneObject& flag = GetObject().GetScene().CreateObject("Flag " + province.Name());
        flag.GetTransform().SetPosition(province.Pos() + Vector3(0, 0, -1));
        const SpritePtr& sprite = pack->BodyPackSkin->Flag;
        // Scales by the sprite's width and keeps its proportions: a flag size of 0.5 and a sprite
        // 2 units wide give 0.25. The lower limit avoids dividing by zero.
        const float scale = FlagSize(region) / std::max(0.01f, sprite->Size().x);
        flag.GetTransform().SetLocalScale({scale, scale, 1});
        auto& renderer = flag.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = 10;
    }

    // World size of a flag that fits between neighbouring provinces of the region.
    float FlagSize(const Region& region) const {
        Bounds bounds;
        for (const ProvincePtr& p : region.Provinces) bounds.Add(p->Pos().XY());
        const float spread = std::max(bounds.Size().x, bounds.Size().y);
        // Treats the provinces as a square grid: nine of them spread over 6 units give a gap of 2
        // and a flag 0.9 wide. A lone province has no spread, so the minimum of 0.05 applies.
        const float gap = spread / std::max(1.f, std::sqrt(float(region.Provinces.size())));
        return std::max(0.05f, gap * c_flagShare);
    }

    void Frame(const Bounds& bounds) {
        Camera* camera = Camera::Main(GetEngine());
        if (!camera || bounds.min.x > bounds.max.x) return;
        const Vector2 centre = bounds.Centre();
        camera->GetTransform().SetPosition({centre.x, centre.y, -10});
        const float aspect = GetEngine().GetScreen().Aspect();
        // The camera size is half the visible height, so a factor of 0.5 would fit the box
        // exactly; the whole map gets 0.52 and a region 0.625.
        const Vector2 size = bounds.Size() * (focus.empty() ? 0.52f : 0.5f * c_regionMargin);
        // The width is turned into a height through the aspect, and the larger need wins: a region
        // 4 wide and 2 high on a 0.5 aspect gives 1.25 against 5, so 5. The 0.5 minimum keeps a
        // single point from giving a zero size.
        camera->orthographicSize = std::max({size.y, size.x / aspect, 0.5f});
    }
};

void Make(Engine& engine, std::string focus) {
    Scene& scene = engine.GetScene();
    Scene::ConstructionScope building(scene);
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color(0.16f, 0.3f, 0.45f);
    auto& view = scene.CreateObject("WorldDebugView").AddComponent<WorldDebugView>();
    view.regions = WorldMapLoader::BuildRegions(scene);
    view.fractions = WorldMapLoader::MakeFractions();
    view.focus = std::move(focus);
}
}  // namespace

void Build(Engine& engine) {
    Make(engine, "");
}

void BuildZoom(Engine& engine) {
    // The stored name must equal a region's name exactly. If none matches, the provinces are still
    // tinted, but no flag is placed and the camera is left unframed.
    Make(engine, engine.Prefs().GetString(RegionKey, "France"));
}
}  // namespace WorldDebugScene
