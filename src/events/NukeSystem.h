// The player's nuclear strike on the world map, and the strike itself, which the map events and
// the zombie outbreak use too. In nuke mode every attack button gives way to a target marker; a
// tap on one selects its province, the nuke menu confirms. The strike wipes the upgrades of the
// province and its neighbours and hands the province and its neighbours that are not the
// player's to the vikings, whose land the player takes without a battle. The first strike is
// free, each later one costs a rewarded ad.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "worldmap/model/Province.h"

class CanvasGroupShowUp;
class NukeTargetBase;
class SceneObject;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class NukeSystem final : public Component {
public:
    static constexpr const char* c_useOnceKey = "IS_NUKE_USE_ONCE";
    static constexpr const char* c_rewardPlacement = "nuke_reward";

    static inline Ref<NukeSystem> Instance;

    // Set in the scene.
    ObjectTemplate _nukeFx;      // the blast
    ObjectTemplate _nukeTarget;  // a target marker; carries a NukeTargetBase
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _neibor;
    Ref<SceneObject> _nukeMenu;
    Ref<CanvasGroupShowUp> _overlay;
    Color _tagColor{0.2f, 0.2f, 0.2f, 0};

    // Raised after a player's strike (and the zombies' one); the nuclear war of another country
    // strikes without it.
    Event<> OnNuke;
    // Raised after every strike, once the levels are wiped: the province upgrades repaint.
    Event<> OnLevelsWiped;

    // The nuke button: free the first time, then after a rewarded ad.
    void SwitchMode();
    void GoNukeMode();
    void GoNormalMode();
    // The nuke menu's confirm: strikes the selected province and writes the map.
    void NukeActual();
    // The strike. Owners change in memory; the caller writes the map.
    void NukeProv(const ProvincePtr& prov, bool callNukeEvent);
    // The same, handing back the provinces given to the vikings, the struck one first.
    void NukeProv(const ProvincePtr& prov, std::vector<ProvincePtr>& allNukedProvinces,
                  bool callNukeEvent);
    void NukePos(Vector3 pos);
    void NukeCenter();

    // The neighbours a strike on `prov` reaches.
    static std::vector<ProvincePtr> StrikeNeighbours(const Province& prov);

    bool IsNukeMode() const { return _isNukeMode; }
    const ProvincePtr& ActualTarget() const { return _actualTarget; }
    // The province of the player's last strike in this visit of the map.
    const ProvincePtr& LastStruck() const { return _lastStruck; }
    const std::vector<Ref<SceneObject>>& Targets() const { return _nukeTargets; }
    bool UseOnce() const;

private:
    void Awake() override;
    void MakeTargets();
    void SelectTarget(const ProvincePtr& province);
    void Highlight(bool on);
    void ShowAttackButtons(bool show);
    void ShowTargets(bool show);
    void HideKing(const Province& province);
    void WipeLevels(Province& province);
    int VikingFraction() const;

    ProvincePtr _actualTarget;
    ProvincePtr _lastStruck;
    Color _colorBeforeHighlight;
    std::vector<Ref<SceneObject>> _nukeTargets;
    bool _isNukeMode = false;
};
