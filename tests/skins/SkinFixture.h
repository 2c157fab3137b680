// A fresh engine on the game's real assets with the skin catalogue as a new process finds it,
// the authored fraction list in a campaign controller, and helpers that make battle nodes and
// units wearing all the renderers a painter fills.
#pragma once

#include <filesystem>

#include "battle/Node.h"
#include "battle/Unit.h"
#include "platform/assets/Resources.h"
#include "platform/core/EngineFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldMapLoader.h"

class SkinFixture : public EngineFixture {
protected:
    SkinFixture() {
        UseGameAssets();
        SkinArray::Unload();
    }
    ~SkinFixture() override {
        SkinSystem::OnSkinUpdate.RemoveAllListeners();
        SkinArray::Unload();
    }

    static std::filesystem::path GameAssets() {
        return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
    }
    static void UseGameAssets() {
        if (Resources::Root() != GameAssets()) Resources::SetRoot(GameAssets());
    }

    RegionFractionsSystem& MakeCampaign() {
        auto& campaign = scene().CreateObject("Campaign").AddComponent<RegionFractionsSystem>();
        campaign.Fractions = WorldMapLoader::MakeFractions();
        return campaign;
    }

    // A node of `fraction` with a body, hat, eye and mouth renderer; with a territory renderer
    // under it when `withTerritory`.
    Node& MakeNode(int fraction, bool withTerritory = true) {
        SceneObject& object = scene().CreateObject("Node");
        Node& node = object.AddComponent<Node>();
        node._skinSprite = &scene().CreateObject("Body", &object).AddComponent<SpriteRenderer>();
        node._hatRenderer = &scene().CreateObject("Hat", &object).AddComponent<SpriteRenderer>();
        node._eyeRenderer = &scene().CreateObject("Eye", &object).AddComponent<SpriteRenderer>();
        node._mouthRenderer =
            &scene().CreateObject("Mouth", &object).AddComponent<SpriteRenderer>();
        if (withTerritory)
            node.SetRegion(&scene().CreateObject("Province").AddComponent<SpriteRenderer>());
        node.SetFraction(fraction);
        return node;
    }

    Unit& MakeUnit() {
        SceneObject& object = scene().CreateObject("Unit");
        Unit& unit = object.AddComponent<Unit>();
        unit._skinSprite = &scene().CreateObject("Body", &object).AddComponent<SpriteRenderer>();
        return unit;
    }
};
