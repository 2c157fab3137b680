/*
 * Creates the "Zombies" object with the handler, the threat display, the fort drawer, one AI per
 * settings entry and the defence controller. The first three must exist before MakeLogics and
 * MakeDefence run, since those copy their references out of Parts. The arrow and fort looks are
 * templates, called later whenever an object is spawned. The results also reach outside the
 * object: the AI manager gets the overrides, the province panel the defence upgrade, and the
 * ordinary offers a way to ask about the outbreak.
 */
#include "scenes/ZombieSceneParts.h"

#include <string>

#include "economy/UpgradeDisplayer.h"
#include "events/NukeSystem.h"
#include "events/PopUpEventManager.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "scenes/EconomySceneParts.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/AggressionArrow.h"
#include "zombies/FortificationDrawer.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/ZombieAISettings.h"
#include "zombies/ZombieAgressionDisplaySystem.h"
#include "zombies/ZombieConsoleCommands.h"
#include "zombies/ZombieDefenceController.h"
#include "zombies/ZombieDefenceUpgrade.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/ZombiePresence.h"
#include "zombies/ZombiesDump.h"

namespace ZombieSceneParts {
namespace {
// Drawn over the provinces and their links, under the balls; the forts over the arrows.
constexpr int c_arrowOrder = 7;
constexpr int c_fortOrder = 8;

// The outbreak flag is stored, so one stateless answer serves every map scene.
const ZombiePresence c_presence;

ObjectTemplate ArrowTemplate(const ZombieAISettings& settings) {
    // The settings are captured by value, because the ones in Make are gone by the time the
    // template is called.
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Aggression Arrow", parent);
        auto& line = root.AddComponent<LineRenderer>();
        line.startWidth = line.endWidth = settings.ArrowWidth;
        line.material.texture = settings.ArrowTexture;
        line.material.color = settings.ArrowColor;
        line.textureMode = LineRenderer::TextureMode::Tile;
        // One repeat of the strip as long as its picture is for the line's width, so the
        // chevrons keep their shape whatever the width.
        const SpritePtr strip = Resources::Atlas().Find(settings.ArrowTexture);
        // A missing picture or one without height counts as square, which keeps the division below
        // from using zero.
        const float aspect = strip && strip->Size().y > 0 ? strip->Size().x / strip->Size().y : 1.f;
        line.material.textureScale = {1 / (settings.ArrowWidth * aspect), 1};
        line.sortingOrder = c_arrowOrder;
        auto& arrow = root.AddComponent<AggressionArrow>();
        arrow._lineRenderer = &line;
        arrow._animationSpeed = settings.ArrowSpeed;
        return root;
    };
}

ObjectTemplate FortificationTemplate(const ZombieAISettings& settings) {
    return [settings](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& root = scene.CreateObject("Fortification", parent);
        const SpritePtr sprite = Resources::Atlas().Find(settings.FortificationSprite);
        const float height = sprite && sprite->Size().y > 0 ? sprite->Size().y : 1.f;
        // Scales the picture so that its height becomes FortificationSize: a sprite 4 units high
        // and a size of 1 give 0.25. The same factor on each axis keeps its proportions, and
        // without a sprite the height counts as 1.
        const float scale = settings.FortificationSize / height;
        root.GetTransform().SetLocalScale({scale, scale, scale});
        auto& renderer = root.AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = c_fortOrder;
        return root;
    };
}

// The AI turn walks its overrides in ascending fraction order, as the settings list them.
void MakeLogics(SceneObject& object, const Needs& needs, const ZombieAISettings& settings,
                Parts& parts) {
    for (const ZombieAISettings::Logic& data : settings.Logics) {
        auto& logic = object.AddComponent<ZombieAILogic>();
        logic._zombieFractionID = data.ZombieFractionID;
        logic._agressionLevel = data.AgressionLevel;
        logic._aggressionCurve = data.AggressionCurve;
        // These references are copied here, so the display and the drawer must already be in
        // Parts; set later, they would leave the logic with empty ones.
        logic._agressionDisplay = parts.display;
        logic._nukeSystem = needs.nuke;
        logic._fortificationDrawer = parts.fortifications;
        parts.logics.push_back(&logic);
        parts.handler->_zombieAis.push_back(&logic);
        // The same logic is now known in three places: the returned parts, the handler and the AI
        // turn. The fraction it replaces there is a setting of its own, apart from the zombie
        // fraction id above.
        needs.ai._logicOverrideArray.push_back({data.OverriddenFraction, &logic});
    }
}

ZombieDefenceController& MakeDefence(SceneObject& object, const Needs& needs,
                                     const ZombieAISettings& settings, Parts& parts) {
    // The upgrade becomes a child of the province panel, so the panel must exist before this runs.
    SceneObject& panel = needs.provinces._upgradeUI->GetObject();
    auto& upgrade = needs.scene.CreateObject("ZombieDefenceUpgrade", &panel)
                        .AddComponent<ZombieDefenceUpgrade>();
    upgrade._zFractionsHandler = parts.handler;
    upgrade._cost = settings.DefenceCost;
    // The listener gets its own copy of the reference, since Parts is a local of Make and does not
    // outlive it. The drawer is tested at each call because it may have been destroyed by then.
    const Ref<FortificationDrawer> forts = parts.fortifications;
    upgrade.OnProvinceProtected.AddListener([forts](const Province& province) {
        if (forts) forts->SpawnFort(province);
    });
    auto& controller = object.AddComponent<ZombieDefenceController>();
    controller._upgrade = &upgrade;
    controller._upgradeDisplayer =
        &EconomySceneParts::AddProvinceUpgrade(needs.provinces, upgrade, "ZombieDefence");
    return controller;
}
}  // namespace

Parts Make(const Needs& needs) {
    const ZombieAISettings settings = ZombieAISettings::Load();
    SceneObject& object = needs.scene.CreateObject("Zombies");
    Parts parts;
    parts.handler = &object.AddComponent<ZombieFractionsHandler>();
    parts.display = &object.AddComponent<ZombieAgressionDisplaySystem>();
    parts.display->_arrow = ArrowTemplate(settings);
    // The display and the fort drawer share the caller's one neighbours object, which therefore
    // has to outlive both.
    parts.display->_provinceNeibors = &needs.targets;
    parts.fortifications = &object.AddComponent<FortificationDrawer>();
    parts.fortifications->_fortificationMarker = FortificationTemplate(settings);
    parts.fortifications->_offset = settings.FortificationOffset;
    parts.fortifications->_provinceNeibors = &needs.targets;
    MakeLogics(object, needs, settings, parts);
    parts.defence = &MakeDefence(object, needs, settings, parts);
    object.AddComponent<ZombieConsoleCommands>();
    object.AddComponent<ZombiesDump>()._handler = parts.handler;
    // A pointer to a constant of this file, so it stays valid when the scene is torn down and
    // built again.
    if (needs.offers) needs.offers->_zombies = &c_presence;
    return parts;
}
}  // namespace ZombieSceneParts
