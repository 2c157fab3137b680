/*
 * Builds a zombie fraction's plan when the map's regions start and carries it out when Turn is
 * called, with the plan tree as the state between the two. GetProvinceToConquer fills the tree key
 * by key through PlanFromKey, which also puts weak owners on the manager's blocked list, and
 * ShowPlan hands the tree to the arrow display. Turn passes the targets in order to Conquer, which
 * looks at the owner again because provinces can change hands after planning. A nuclear strike
 * replaces the tree and its arrows. Panacea visits and the defeat report are kept in the saves.
 */
#include "zombies/ZombieAILogic.h"

#include <algorithm>
#include <unordered_set>

#include "analytics/AnalyticEventDispatcher.h"
#include "events/NukeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/AiHelper.h"
#include "worldmap/BotProvinceUpgrade.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/model/WorldState.h"
#include "zombies/FortificationDrawer.h"
#include "zombies/ProvinceCounterSystem.h"
#include "zombies/ZombieAgressionDisplaySystem.h"
#include "zombies/ZombieFractionsHandler.h"

using Tamber::ProceduralLevels::NeiborHelper;

namespace {
constexpr int c_player = WorldState::c_playerFraction;
// The neighbourhood a plan key reaches: wide, thinned only for directions 2 degrees apart.
constexpr int c_sortCount = 10;
constexpr float c_segmentAngel = 2;
constexpr int c_distCountRule = 30;
constexpr float c_distOverride = 10;

// Without a manager no fraction counts as blocked.
bool IsBlockedFraction(int fracId) {
    if (!AIGlobalMapManager::Instance) return false;
    const std::vector<int>& blocked = AIGlobalMapManager::Instance->BlockedFracs;
    return std::find(blocked.begin(), blocked.end(), fracId) != blocked.end();
}

// Looks in the fraction's list and not at the province's own Fraction field; a null province is
// never listed.
bool Lists(const Fraction& fraction, const ProvincePtr& province) {
    return province && std::find(fraction.Provinces.begin(), fraction.Provinces.end(), province) !=
                           fraction.Provinces.end();
}
}  // namespace

void ZombieAILogic::Start() {
    const Ref<ZombieAILogic> self = this;
    RegionFractionsSystem::OnRegionsStart.AddListener([self] {
        if (self) self->CalculatePlans();
    });
    if (_nukeSystem)
        _nukeSystem->OnNuke.AddListener([self] {
            if (self) self->RecalculatePlans();
        });
}

// --- Planning ---------------------------------------------------------------------------------

void ZombieAILogic::CalculatePlans() {
    if (!ZombieFractionsHandler::ZombieIsSpawned()) return;
    // Must come before planning, because PlanFromKey skips provinces with defence turns left: a
    // defence at 1 drops to 0 here and its province can be planned on this same visit. It also
    // comes before the blocked and panacea checks, so defences run down even when no plan is made.
    if (_fortificationDrawer) _fortificationDrawer->UpdateDefence();
    Fraction* fraction = OwnFraction();
    if (!fraction || fraction->Provinces.empty() || IsBlocked()) return;
    // A panacea of 2 costs two visits: the first saves 1, the second saves 0, and the third plans
    // again. Returning here leaves the plan as it was, so on a fresh map there is none and Turn
    // does nothing.
    if (const int panacea = PanaceaActive(_zombieFractionID); panacea > 0) {
        SetPanacea(_zombieFractionID, panacea - 1);
        return;
    }
    int planned = 0;
    GetProvinceToConquer(*fraction, _zombieFractionID, planned);
    // An empty plan means that nothing could be taken from around the main province, so the king
    // moves to the frontline and planning starts over from there. The second result stands even if
    // it is empty too.
    if (planned == 0) {
        AiHelper::MoveKingToFrontline(_zombieFractionID);
        GetProvinceToConquer(*fraction, _zombieFractionID, planned);
    }
    ShowPlan();
}

void ZombieAILogic::RecalculatePlans() {
    if (!ZombieFractionsHandler::ZombieIsSpawned()) return;
    Fraction* fraction = OwnFraction();
    if (!fraction) return;
    if (fraction->Provinces.empty()) {
        TrySendZombieDefeatEvents();
        return;
    }
    if (IsBlocked()) return;
    // The display forgets its old arrows when it shows a new plan, so they have to be destroyed
    // before ShowPlan or they would stay on the map.
    if (_agressionDisplay) _agressionDisplay->Clear();
    Log::Info(fraction->Name() + " are recalculating plans...");
    // Planning starts at the main province, so a king whose province now belongs to someone else
    // has to move before the tree is built.
    if (fraction->ProvinceWithKing && fraction->ProvinceWithKing->Fraction != _zombieFractionID)
        AiHelper::TryMoveKing(*fraction, fraction->ProvinceWithKing);
    int planned = 0;
    GetProvinceToConquer(*fraction, _zombieFractionID, planned);
    ShowPlan();
}

void ZombieAILogic::ShowPlan() {
    if (_agressionDisplay && _provincesToConquerTree)
        _agressionDisplay->DisplayProvincesInDanger(*_provincesToConquerTree);
}

// The result becomes the limit of a planning. With the default curve and level 17, a share near 0
// gives 1 / (1/17) = 17 provinces, and a share of 1 gives 0. With no fraction or an empty world
// the share is 0, the start of the curve.
int ZombieAILogic::GetCountProvinceToConquer() const {
    const Fraction* fraction = OwnFraction();
    const int all = ProvinceCounterSystem::AllProvincesCount();
    const float share = fraction && all > 0 ? float(fraction->Provinces.size()) / float(all) : 0.f;
    // The designer's scale: the curve's value counts in steps of one province per 1/level.
    const float count = _aggressionCurve.Evaluate(share) / (1.f / float(_agressionLevel));
    return Mathf::RoundToInt(count);
}

// The tree grows from the main province along the zombies' own land: every own province met in
// a key's neighbourhood becomes a key in its turn, up to the frontline's recalculation budget.
void ZombieAILogic::GetProvinceToConquer(Fraction& fraction, int fracId, int& planningToConquer) {
    _provincesToConquerTree = ConquerTree{};
    ConquerTree& tree = *_provincesToConquerTree;
    // AddKey ignores null, so without a main province the tree stays empty and the loop below does
    // not run.
    tree.AddKey(fraction.ProvinceWithKing);
    const Fraction* player = Fraction::ById(c_player);
    PlanCount count{GetCountProvinceToConquer(), player ? int(player->Provinces.size()) : 0};
    // KeyCount is read again on every pass because PlanFromKey appends keys while the loop runs.
    // Keys are examined in the order they were found, so land near the main province comes first.
    for (size_t k = 0; k < size_t(_allowedFrontlineRecalculations) && k < tree.KeyCount(); ++k)
        PlanFromKey(tree.BranchAt(k).Key, fracId, count);
    if (_debugMode) {
        Log::Info(fraction.Name() + " are planning to attack " + std::to_string(count.taken) +
                  " provinces");
        DebugConquerTree();
    }
    // CalculatePlans uses this to tell whether a second try is needed.
    planningToConquer = count.taken;
}

void ZombieAILogic::PlanFromKey(ProvincePtr key, int fracId, PlanCount& count) {
    if (!key || !key->ParentRegion) return;
    ConquerTree& tree = *_provincesToConquerTree;
    const std::vector<ProvincePtr> reach =
        NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*key->ParentRegion);
    const NeiborHelper::NeighboursData data = NeiborHelper::GetNeigboursData(
        reach, *key, c_sortCount, c_segmentAngel, c_distCountRule, c_distOverride);
    // Returning before the loop also means that this key adds no keys of its own: the tree grows
    // only through keys with enemies in their neighbourhood.
    if (data.EnemyProvincesCount == 0) return;
    for (const ProvincePtr& province : data.Neigbours) {
        // Stands before both cases below, so a defended province becomes neither a target nor a
        // key.
        if (province->ZombieDefenceTurns() > 0) continue;
        if (province->Fraction != fracId) {
            if (province->Fraction == c_player && !TakePlayerProvince(count)) continue;
            // Asks the whole tree, not just this branch: a province within reach of two keys
            // belongs to the key examined first.
            if (tree.IsTarget(*province)) continue;
            tree.AddTarget(*key, province);
            ++count.taken;
            TryToFreezeFractionUnderAttack(*province, AIGlobalMapManager::Instance.Get());
            if (count.taken >= count.limit) return;
        }
        // Neighbours list each other, but AddKey refuses a province that is a key already, so the
        // tree does not go round in circles.
        if (province->Fraction == _zombieFractionID) tree.AddKey(province);
    }
}

// Counts the province as taken as soon as it is allowed, so the next question already includes it.
bool ZombieAILogic::TakePlayerProvince(PlanCount& count) const {
    if (PlayerProvinceCanBeConqured(count.playerProvinces, count.playerTaken)) {
        ++count.playerTaken;
        return true;
    }
    DebugLog("Zombie would not attack player because he is week");
    return false;
}

bool ZombieAILogic::PlayerProvinceCanBeConqured(int playerProvincesCount,
                                                int planningToConquerNPlayerProvinces) {
    // With 5 player provinces the answer is yes while 0, 1 or 2 are planned (5 - 2 = 3 is above 2)
    // and no once 3 are, which leaves the player 2.
    return playerProvincesCount - planningToConquerNPlayerProvinces > c_playerProvincesKept;
}

void ZombieAILogic::TryToFreezeFractionUnderAttack(const Province& provinceUnderAttack,
                                                   AIGlobalMapManager* aiManager) const {
    if (!aiManager || provinceUnderAttack.Fraction == c_player) return;
    const Fraction* owner = Fraction::ById(provinceUnderAttack.Fraction);
    if (!owner) return;
    // A country of ten provinces is still weak here if the attacked one holds its king.
    const bool weak = int(owner->Provinces.size()) <= _freezeFractionIfItControllLessProvinces ||
                      owner->ProvinceWithKing.get() == &provinceUnderAttack;
    if (!weak) return;
    const Fraction* self = OwnFraction();
    DebugLog((self ? self->Name() : std::string()) + " are attacking week fraction " +
             owner->Name() + ", " + owner->Name() + " will not conquer anything on this turn.");
    // The same fraction can be added more than once when several of its provinces are planned;
    // IsBlockedFraction only asks whether it is in the list. IsBlocked reads this list too, so
    // another zombie fraction frozen here makes no plans while it is listed.
    aiManager->BlockedFracs.push_back(provinceUnderAttack.Fraction);
}

bool ZombieAILogic::PlanningToConquereOnNextTurn(const Province& province) const {
    return _provincesToConquerTree && _provincesToConquerTree->IsTarget(province);
}

void ZombieAILogic::RemoveProvinceFromConquerPlans(const Province& province) {
    // Changes the plan only; an arrow already drawn to the province stays until the display is
    // cleared.
    if (_provincesToConquerTree) _provincesToConquerTree->RemoveTarget(province);
}

// --- The turn ---------------------------------------------------------------------------------

void ZombieAILogic::Turn(Fraction& fraction, int fracId) {
    // The check for an empty list also serves Conquer, whose random choice of a main province
    // needs at least one to pick from.
    if (!_provincesToConquerTree || !ZombieFractionsHandler::ZombieIsSpawned() ||
        fraction.Provinces.empty() || IsBlockedFraction(fracId))
        return;
    for (const ConquerTree::Branch& branch : _provincesToConquerTree->Branches()) {
        // Keys may have been lost since planning. Only a key now held by the player cancels its
        // branch; one lost to another country still attacks.
        if (branch.Key->Fraction == c_player) {
            const Fraction* owner = Fraction::ById(c_player);
            Log::Info(fraction.Name() + " are skipping conquer plans from " + branch.Key->Name() +
                      ", because this province belong to " + (owner ? owner->Name() : ""));
            continue;
        }
        for (const ProvincePtr& target : branch.Targets) {
            Conquer(fraction, fracId, target);
            if (_debugMode) {
                const Fraction* loser = Fraction::ById(target->Fraction);
                Log::Info(fraction.Name() +
                          " are conquering the world! Conqueror province: " + branch.Key->Name() +
                          ", fraction under attack: " + (loser ? loser->Name() : "") +
                          ", province: " + target->Name());
            }
        }
    }
}

void ZombieAILogic::Conquer(Fraction& fraction, int fracId, const ProvincePtr& target) {
    // Comes before the early returns, so a fraction whose main province has left its list gets a
    // new one even if this target is then left alone.
    if (!Lists(fraction, fraction.ProvinceWithKing))
        fraction.SetAsMainProvince(
            fraction.Provinces[size_t(GetRandom().Range(0, int(fraction.Provinces.size())))]);
    // Read before SaveChanges gives the province to the zombies, because the steps after it need
    // the former owner.
    const int loser = target->Fraction;
    // The plan kept its own count of player provinces, but others may have taken some since, so
    // the limit is checked again for each target.
    if (loser == c_player && !PlayerCanLoseProvince()) return;
    if (!target->ParentRegion) return;
    target->ParentRegion->SaveChanges(*target, fracId);
    AiHelper::TryCallAttentionToLoosedProvince(*target, loser, fracId);
    // The main province follows the conquest: after taking A and then B it is B, and the next plan
    // grows from there.
    fraction.SetAsMainProvince(target);
    if (loser == c_player)
        GetEngine().Saves().SaveVector3List(WorldMapKeys::TakenFromPlayerProvs, {target->Pos()});
    if (AIGlobalMapManager::Instance && AIGlobalMapManager::Instance->_upgradeProvinces)
        AIGlobalMapManager::Instance->_upgradeProvinces->UpgradeFraction(fraction, fracId);
}

// The player's list keeps the provinces lost earlier in this turn, to the AI countries or the
// other strain, so what counts is what the player still holds: two plans made apart must not
// take the provinces the player always keeps.
bool ZombieAILogic::PlayerCanLoseProvince() {
    const Fraction* player = Fraction::ById(c_player);
    if (!player) return false;
    // If the list has 5 provinces and 2 of them already belong to others, 3 are held and one more
    // may be lost; after that 2 are held and the answer is no. The set counts a province once even
    // if it is listed twice.
    std::unordered_set<const Province*> held;
    for (const ProvincePtr& province : player->Provinces)
        if (province->Fraction == c_player) held.insert(province.get());
    return int(held.size()) > c_playerProvincesKept;
}

// --- Panacea and the outbreak's end -----------------------------------------------------------

std::string ZombieAILogic::PanaceaKey(int fromZombieFraction) {
    std::string key = c_panaceaKey;
    // Fraction 67 gives "PanaceaFromFraction-67". The template must contain "{0}": without it find
    // returns npos and replace throws.
    return key.replace(key.find("{0}"), 3, std::to_string(fromZombieFraction));
}

int ZombieAILogic::PanaceaActive(int fromZombieFraction) {
    return Engine::Current().Saves().LoadInt(PanaceaKey(fromZombieFraction));
}

void ZombieAILogic::SetPanacea(int fromZombieFraction, int turnsLeft) {
    Engine::Current().Saves().SaveInt(PanaceaKey(fromZombieFraction), turnsLeft);
}

void ZombieAILogic::DisactivatePanacea(int fromZombieFraction) {
    SetPanacea(fromZombieFraction, 0);
}

bool ZombieAILogic::ZombiesDefeatedEventAlreadySended() {
    return Engine::Current().Saves().LoadBool(c_defeatedEventKey);
}

void ZombieAILogic::TrySendZombieDefeatEvents() {
    // The saved flag carries no fraction number, so all zombie fractions share it and the first
    // one to be found empty sends the only report.
    if (ZombiesDefeatedEventAlreadySended()) return;
    AnalyticEventDispatcher::ReportEvent("zombie_clean", {{"current_level", Level::Current()}});
    Engine::Current().Saves().SaveBool(c_defeatedEventKey, true);
}

// --- Helpers ----------------------------------------------------------------------------------

Fraction* ZombieAILogic::OwnFraction() const {
    // Looked up anew on each call and may be null, which callers have to check.
    return Fraction::ById(_zombieFractionID);
}

bool ZombieAILogic::IsBlocked() const {
    return IsBlockedFraction(_zombieFractionID);
}

void ZombieAILogic::DebugLog(const std::string& line) const {
    if (_debugMode) Log::Info(line);
}

// Writes one line per key that has targets, such as "From A(2):B,C," for a key A with targets B
// and C.
void ZombieAILogic::DebugConquerTree() const {
    if (!_provincesToConquerTree) return;
    const Fraction* fraction = OwnFraction();
    std::string line = (fraction ? fraction->Name() : std::string()) + " conquerTree:\n";
    for (const ConquerTree::Branch& branch : _provincesToConquerTree->Branches()) {
        if (branch.Targets.empty()) continue;
        line += "From " + branch.Key->Name() + "(" + std::to_string(branch.Targets.size()) + "):";
        for (const ProvincePtr& target : branch.Targets) line += target->Name() + ",";
        line += "\n";
    }
    Log::Info(line);
}
