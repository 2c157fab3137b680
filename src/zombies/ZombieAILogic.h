// The move of a zombie fraction on the world map. Unlike an AI country it plans ahead: at the
// map's start it builds a conquer plan from its main province along its own land, shows the
// threats and freezes the weak countries it is about to attack; the AI turn after the next
// battle takes the whole plan at once. The plan shrinks as the zombies grow, leaves the player
// two provinces, skips provinces under zombie defence, stops for a panacea's visits, and is made
// again after every nuclear strike.
#pragma once

#include <optional>
#include <string>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "worldmap/AILogic.h"
#include "zombies/ConquerTree.h"

class AIGlobalMapManager;
class FortificationDrawer;
class NukeSystem;
class ZombieAgressionDisplaySystem;

class ZombieAILogic final : public AILogic {
public:
    // Most plan keys (border provinces) examined in one planning.
    static constexpr int _allowedFrontlineRecalculations = 10;
    // A country with this many provinces or fewer is frozen when the plan attacks it.
    static constexpr int _freezeFractionIfItControllLessProvinces = 3;
    // The player is never planned below this many provinces.
    static constexpr int c_playerProvincesKept = 2;
    static constexpr const char* c_panaceaKey = "PanaceaFromFraction-{0}";
    static constexpr const char* c_defeatedEventKey = "ZombiesDefeatedEvent-Sended";

    // Set in the scene.
    int _zombieFractionID = 67;
    int _agressionLevel = 17;
    AnimationCurve _aggressionCurve{{{0, 1}, {1, 0}}};
    bool _debugMode = false;
    Ref<ZombieAgressionDisplaySystem> _agressionDisplay;
    Ref<NukeSystem> _nukeSystem;
    Ref<FortificationDrawer> _fortificationDrawer;

    void Turn(Fraction& fraction, int fracId) override;

    // At the map's start: counts the defences down, then plans (or counts a panacea visit down).
    void CalculatePlans();
    // After a nuclear strike: plans again from what is left.
    void RecalculatePlans();

    // The province is a target of the plan; false without a plan.
    bool PlanningToConquereOnNextTurn(const Province& province) const;
    // Takes the province out of the plan's targets; nothing without a plan.
    void RemoveProvinceFromConquerPlans(const Province& province);
    // The plan of this visit, or none before the first planning.
    const std::optional<ConquerTree>& ConquerPlan() const { return _provincesToConquerTree; }

    // Map visits left in which that zombie fraction makes no plans.
    static int PanaceaActive(int fromZombieFraction);
    static void SetPanacea(int fromZombieFraction, int turnsLeft);
    static void DisactivatePanacea(int fromZombieFraction);

    // How many provinces one planning may take: the curve over the zombies' share of the world,
    // scaled by the aggression level, rounded half to even.
    int GetCountProvinceToConquer() const;
    // Builds a new plan for the fraction; hands back how many provinces it plans.
    void GetProvinceToConquer(Fraction& fraction, int fracId, int& planningToConquer);
    // A weak country (or one whose main province is attacked) takes no turn this time.
    void TryToFreezeFractionUnderAttack(const Province& provinceUnderAttack,
                                        AIGlobalMapManager* aiManager) const;
    static bool PlayerProvinceCanBeConqured(int playerProvincesCount,
                                            int planningToConquerNPlayerProvinces);
    // The outbreak cleared: reported once per save.
    static void TrySendZombieDefeatEvents();
    static bool ZombiesDefeatedEventAlreadySended();
    void DebugConquerTree() const;

private:
    void Start() override;

    Fraction* OwnFraction() const;
    bool IsBlocked() const;
    // The running count of one planning.
    struct PlanCount {
        int limit = 0;
        int playerProvinces = 0;
        int taken = 0;
        int playerTaken = 0;
    };
    // One key's share of the planning: its neighbours taken until the limit, its own
    // neighbours added as keys.
    // The key is held by value: adding keys moves the tree's branches.
    void PlanFromKey(ProvincePtr key, int fracId, PlanCount& count);
    // A player's province may be planned; counts it when it may.
    bool TakePlayerProvince(PlanCount& count) const;
    void ShowPlan();
    // One target of the turn taken from whoever holds it now.
    void Conquer(Fraction& fraction, int fracId, const ProvincePtr& target);
    // The player still holds more than the provinces they always keep.
    static bool PlayerCanLoseProvince();
    // A line of the debug mode.
    void DebugLog(const std::string& line) const;
    static std::string PanaceaKey(int fromZombieFraction);

    std::optional<ConquerTree> _provincesToConquerTree;
};
