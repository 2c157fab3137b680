// The economy's part of the world map: the money and income labels, the upgrade panel with its
// buy buttons, the province markers with their upgrade panel, the passive-income and
// extra-money windows, the gift bar, the daily bonus, the skin menu's buy button and the win
// reward of the battle's win screen. The map scene calls Make once while it is being built,
// after its campaign, attack targets, skin menu and end screens exist.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "scenes/SkinMenuWindow.h"

class EndStageController;
class ExtraMoney;
class GiftMenu;
class IncomeUpgrade;
class OnWinBonusReward;
class PassiveIncome;
class ProvinceUpgrade;
class ProvinceUpgradeSystem;
class RegionFractionsSystem;
class ScaleRegionBallsSystem;
class Scene;
class SceneObject;
class StartUnitUpgrade;
class UiBuilder;
class UpgradeDisplayer;
namespace Tamber::Balance {
class GameManager;
}
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

namespace EconomySceneParts {
// What the economy binds to.
struct Context {
    RegionFractionsSystem& campaign;
    Tamber::Balance::GameManager& manager;
    Tamber::ProceduralLevels::ProvinceNeibors& targets;
    ScaleRegionBallsSystem& scaler;
    StartUnitUpgrade& startUnits;
    const SkinMenuWindow::Parts& skins;
};

struct Parts {
    Ref<ProvinceUpgradeSystem> provinces;
    Ref<SceneObject> upgradePanel;
    // The money bar's canvas with its buttons, and its button that opens the upgrade panel.
    Ref<SceneObject> hud;
    Ref<SceneObject> upgradesButton;
    Ref<PassiveIncome> passiveIncome;
    Ref<ExtraMoney> extraMoney;
    Ref<GiftMenu> gifts;
};

Parts Make(Scene& scene, const Context& context);

// One more row of the province panel, under the others (the panel grows to hold it); the
// upgrade's purchase shows on the marker and is written at once, as the panel's own are.
UpgradeDisplayer& AddProvinceUpgrade(ProvinceUpgradeSystem& system, ProvinceUpgrade& upgrade,
                                     const std::string& name);

// The win screen's reward: the plain income, the ad's multiplied one, and the way back.
OnWinBonusReward& MakeWinReward(SceneObject& screen, UiBuilder& box, IncomeUpgrade& income,
                                EndStageController& end);
}  // namespace EconomySceneParts
