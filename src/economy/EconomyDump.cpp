/*
 * Adds an economy section to the engine's state dump for as long as this component lives. Start
 * registers a callback that gathers money, upgrade levels, timers and open windows when it is
 * called, so the values are those of that moment, not of registration. OnDestroy removes the
 * section under the same name.
 */
#include "economy/EconomyDump.h"

#include <nlohmann/json.hpp>

#include "economy/AbstractUpgrade.h"
#include "economy/DailyMoneyBonus.h"
#include "economy/GameTimer.h"
#include "economy/GiftMenu.h"
#include "economy/IProvincePanel.h"
#include "economy/Money.h"
#include "economy/OnWinBonusReward.h"
#include "economy/PassiveIncome.h"
#include "economy/PassiveIncomePopUp.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/StateDump.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "services/PopUpsManager.h"

using json = nlohmann::json;

namespace {
// Each code must equal the UpgradeCode() of its upgrade, because the dump rebuilds the preference
// key from it; a mismatch would show as level 0.
constexpr const char* c_upgradeCodes[] = {"Production", "StartUnit", "SkinUnlock"};

// Null marks a timer that has no stored entry, which keeps it apart from one stored as an empty
// string.
json Timer(const PreferenceStore& prefs, const std::string& bonus) {
    const std::string key = GameTimer::c_keyPrefix + bonus;
    return prefs.HasKey(key) ? json(prefs.GetString(key)) : json(nullptr);
}

// The passive income waits in its window until the player answers it.
json PendingPassiveIncome(const Scene& scene) {
    const PopUpsManager* queue = PopUpsManager::_intstance.Get();
    for (const auto& object : scene.Objects()) {
        const PassiveIncome* income = object->GetComponent<PassiveIncome>();
        // A component without a window, or a scene without the queue, cannot have a reward
        // waiting.
        if (!income || !income->_popUp || !queue) continue;
        const PopUp* window = income->_popUp.Get();
        // The window counts as waiting both while it is the current one and while it is still in
        // the queue.
        bool waiting = queue->CurrentPopUp() == window;
        for (const Ref<PopUp>& queued : queue->PopUpQueue) waiting |= queued.Get() == window;
        if (waiting) return income->Reward();
    }
    return nullptr;
}

// Reports the first panel found in the scene, or null if there is none. With no province selected,
// the panel's own fields are still filled and the province's three are null.
json ProvincePanel(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        const IProvincePanel* panel = object->GetComponent<IProvincePanel>();
        if (!panel) continue;
        const ProvincePtr& selected = panel->CurrnetProvince();
        return {{"shown", panel->PanelShown()},
                {"markers", panel->MarkerCount()},
                {"province", selected ? json(selected->Name()) : json(nullptr)},
                {"power", selected ? json(selected->PowerLevel()) : json(nullptr)},
                {"income", selected ? json(selected->IncomeLevel()) : json(nullptr)}};
    }
    return nullptr;
}
}  // namespace

void EconomyDump::Start() {
    Engine* engine = &GetEngine();
    // The callback captures the engine pointer rather than this component, and looks up the scene
    // anew on each call.
    engine->GetStateDump().AddSection(c_section, [engine]() -> json {
        const PreferenceStore& prefs = engine->Prefs();
        // Levels come from the store, not from upgrade components, so they are reported even when
        // the scene has none; SetCount writes there at once.
        json upgrades = json::object();
        for (const char* code : c_upgradeCodes)
            upgrades[code] = prefs.GetInt(std::string(code) + AbstractUpgrade::c_keySuffix, 0);
        return {{"money", Money::MoneyCount()},
                {"upgrades", std::move(upgrades)},
                {"winIndex", OnWinBonusReward::Index()},
                {"passiveIncome",
                 {{"lastCheck", Timer(prefs, PassiveIncome::c_bonusName)},
                  {"pending", PendingPassiveIncome(engine->GetScene())}}},
                {"dailyBonus", {{"lastCheck", Timer(prefs, DailyMoneyBonus::c_bonusName)}}},
                {"gift",
                 {{"takenAtLevel", prefs.GetInt(GiftMenu::c_takenAtLevelKey, 0)},
                  {"lastPopUp", engine->Saves().LoadInt(GiftMenu::c_lastPopUpKey, 0)}}},
                {"provincePanel", ProvincePanel(engine->GetScene())}};
    });
}

void EconomyDump::OnDestroy() {
    GetEngine().GetStateDump().RemoveSection(c_section);
}
