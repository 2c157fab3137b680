/*
 * Builds one painter per world-map fraction and hands them to the battle's nodes. Awake()
 * publishes the instance and runs StartSystem(), which puts the player's pack into the world,
 * turns the fractions' packs into complects, applies the map's colours and subscribes to the
 * nodes' changes of owner. GetSkin() is the static route to the painters and still answers without
 * an instance. Complects is indexed by fraction id with the player at 0, so its order must match
 * the world's fractions.
 */
#include "skins/SkinSystem.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/MapGenerator.h"
#include "battle/Node.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"
#include "skins/catalogue/TerritoryPalette.h"
#include "worldmap/model/WorldState.h"

namespace {

constexpr int c_player = 0;
// Half of the random complects wear a hat.
constexpr float c_hatChance = 0.5f;
// Stage decorations take the colour at this share of its saturation.
constexpr float c_stageSaturation = 0.4f;

struct Hsv {
    float h, s, v;  // h in [0, 1)
};

// The strongest channel picks the third of the colour circle, and the difference of the other two
// places the hue within it. Grey has no spread and keeps hue 0; black gets saturation 0 instead of
// a division by zero.
Hsv ToHsv(Color c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    float h = 0;
    if (delta > 0) {
        if (max == c.r)
            h = std::fmod((c.g - c.b) / delta, 6.f);
        else if (max == c.g)
            h = (c.b - c.r) / delta + 2;
        else
            h = (c.r - c.g) / delta + 4;
        h /= 6;
        // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 / 6, about
        // -0.083, which wraps to 0.917.
        if (h < 0) h += 1;
    }
    return {h, max > 0 ? delta / max : 0, max};
}

// Here c is the spread between the strongest and weakest channel, and m the floor added to all
// three. Hue 0.917 gives h = 5.5, sector 5 and x = c / 2, which restores (1, 0, 0.5). Alpha is not
// carried over; the result is opaque.
Color FromHsv(Hsv hsv) {
    const float h = hsv.h * 6;
    const float c = hsv.v * hsv.s;
    const float x = c * (1 - std::abs(std::fmod(h, 2.f) - 1));
    const float m = hsv.v - c;
    const float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    // A hue just below zero can round to exactly 1 when wrapped, which makes h 6; the clamp keeps
    // the index inside the table.
    const int sector = std::clamp(int(h), 0, 5);
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, 1};
}

std::vector<Fraction>* WorldFractions() {
    WorldState* world = WorldState::Current.Get();
    return world ? &world->Fractions : nullptr;
}

// The player's pack as the stored choice makes it.
SkinPackPtr PlayerPack() {
    SkinArray::LoadCatalogue();
    auto pack = std::make_shared<SkinPack>();
    // The catalogue must be loaded by now: at() throws when a saved id lies outside its list.
    pack->BodyPackSkin = SkinArray::AllFlags.at(size_t(SkinSaver::SavedBodyId()));
    pack->HatPackSkin = SkinArray::AllHats.at(size_t(SkinSaver::SavedHatId()));
    pack->FacePackSkin = SkinArray::AllFaces.at(size_t(SkinSaver::SavedFaceId()));
    return pack;
}

// The player's pack goes to fraction 0 of the world map, when there is one.
void StorePlayerPack(const SkinPackPtr& pack) {
    std::vector<Fraction>* fractions = WorldFractions();
    if (fractions && !fractions->empty()) (*fractions)[c_player].Pack = pack;
}

FractionComplectPtr ComplectOf(const SkinPackPtr& pack) {
    // A fraction without a pack still gets a painter, white and without pictures, so the positions
    // in Complects stay equal to the fraction ids.
    return pack ? pack->ComplectFromPack() : std::make_shared<FractionComplect>();
}

}  // namespace

void SkinSystem::ApplyDesignerValues() {
    const nlohmann::json& data = Resources::Load(c_dataAsset);
    const nlohmann::json& neutral = data.at("NeutralSkin");
    auto complect = std::make_shared<FractionComplect>();
    complect->SetFractionSkin(SkinArray::FindFlag(neutral.at("Body").get<std::string>()));
    complect->SetFractionHat(SkinArray::FindHat(neutral.at("Hat").get<std::string>()));
    complect->SetFractionFace(SkinArray::FindFace(neutral.at("Face").get<std::string>()));
    // Assigned only after all three pieces were read, so a missing key, on which at() throws,
    // leaves the previous neutral painter in place.
    _nuteralSkin = complect;
    _vikingPack = SkinArray::FindPack(data.at("BattleVikingPack").get<std::string>());
}

void SkinSystem::Awake() {
    // Must come before StartSystem(): DressNodes() asks the static GetSkin(), which hands out
    // blank painters while no instance is set.
    _instance = this;
    StartSystem();
}

void SkinSystem::StartSystem() {
    const SkinPackPtr playerPack = PlayerPack();
    // Must precede the loop below, which reads the player's pack back from fraction 0.
    StorePlayerPack(playerPack);
    Complects.clear();
    if (std::vector<Fraction>* fractions = WorldFractions())
        for (const Fraction& fraction : *fractions) Complects.push_back(ComplectOf(fraction.Pack));
    // Without a world map (a bare battle) the player still wears the chosen skin.
    if (Complects.empty()) Complects.push_back(ComplectOf(playerPack));
    TakeTerritoryPalette();
    DressNodes();
}

// The battle shows the countries in the colours the map shows them in.
void SkinSystem::TakeTerritoryPalette() {
    for (size_t id = 0; id < Complects.size(); id++) {
        const Color flag = Complects[id]->BodyColor();
        const Color shown = TerritoryPalette::ColourOf(int(id), flag);
        // An override is stored only where the palette differs; elsewhere BodyColor() keeps
        // following the flag.
        if (!(shown == flag)) Complects[id]->SetTerritoryColor(shown);
    }
}

void SkinSystem::DressNodes() {
    // Drops the subscriptions of an earlier run; otherwise a second StartSystem() would leave
    // nodes with two listeners each.
    ForgetNodeListeners();
    // The battle controller set in the scene, or the live one when the scene set none.
    Tamber::Balance::GameManager* manager =
        _manager ? _manager.Get() : Tamber::Balance::GameManager::Instance.Get();
    if (!manager) return;
    for (const Ref<Node>& node : manager->Nodes) {
        if (!node) continue;
        node->SetPainter(GetSkin(node->Fraction()));
        Ref<Node> painted = node;
        // The painter is looked up when the node changes hands, not now, so the listener picks up
        // complects rebuilt in the meantime.
        const ListenerHandle handle = node->OnFractionChange.AddListener([painted](int fraction) {
            if (painted) painted->SetPainter(GetSkin(fraction));
        });
        _nodeListeners.emplace_back(node, handle);
    }
}

void SkinSystem::ForgetNodeListeners() {
    for (auto& [node, handle] : _nodeListeners)
        if (node) node->OnFractionChange.RemoveListener(handle);
    _nodeListeners.clear();
}

FractionComplectPtr SkinSystem::GetSkin(int fraction, bool) {
    if (!_instance) return std::make_shared<FractionComplect>();
    return _instance->Painter(fraction);
}

FractionComplectPtr SkinSystem::Painter(int fraction) const {
    // Tested first, because the viking id is no index into Complects and would otherwise end in
    // the error below.
    if (fraction == MapGenerator::c_vikingFraction) return ComplectOf(_vikingPack);
    if (fraction < 0) return _nuteralSkin;
    if (size_t(fraction) < Complects.size()) return Complects[size_t(fraction)];
    Log::Error("No painter for fraction " + std::to_string(fraction) + "; painted as neutral");
    return _nuteralSkin;
}

FractionComplectPtr SkinSystem::GenerateSkinFromBody(BodySkinPtr bodySkin) {
    SkinArray::LoadCatalogue();
    auto complect = std::make_shared<FractionComplect>();
    complect->SetFractionSkin(std::move(bodySkin));
    // Entry 0 serves as the plain piece, so the catalogue needs at least one hat and one face.
    complect->SetFractionHat(SkinArray::AllHats.at(0));
    complect->SetFractionFace(SkinArray::AllFaces.at(0));
    return complect;
}

void SkinSystem::UpdatePlayerSkin() {
    if (_instance) _instance->UpdatePlayerSkinLocal();
}

void SkinSystem::UpdatePlayerSkinLocal() {
    const SkinPackPtr pack = PlayerPack();
    StorePlayerPack(pack);
    // The new slot holds null only until the next line fills it.
    if (Complects.empty()) Complects.resize(1);
    Complects[c_player] = pack->ComplectFromPack();
    // Raised last, so listeners already find the new painter in Complects.
    OnSkinUpdate.Invoke();
}

Color SkinSystem::GetPlayerColor() const {
    return Complects.empty() ? Color::White() : Complects[c_player]->BodyColor();
}

FractionComplectPtr SkinSystem::GenerateRandomComplect() {
    Random& random = GetEngine().GetRandom();
    const int body = random.Range(0, FlagCount());
    // The draw over all hats includes entry 0, so with ten hats the plain one comes up in about
    // 55% of the complects.
    const int hat = random.Value() > c_hatChance ? random.Range(0, HatCount()) : 0;
    const int face = random.Range(0, FaceCount());
    return GenerateComplect(body, hat, face);
}

void SkinSystem::PaintStates(const std::vector<std::vector<Ref<SceneObject>>>& stageStates,
                             Color color) {
    Hsv hsv = ToHsv(color);
    // Only the saturation shrinks: pure red (1, 0, 0) drops from 1 to 0.4 and becomes (1, 0.6,
    // 0.6), as bright as before.
    hsv.s *= c_stageSaturation;
    const Color tint = FromHsv(hsv);
    for (const auto& states : stageStates)
        for (const Ref<SceneObject>& state : states)
            if (state)
                if (auto* renderer = state->GetComponent<SpriteRenderer>()) renderer->color = tint;
}
