// The world AI turn that follows every battle: every AI country and zombie fraction plays one
// move on the world map, and the moves and the kings' places are written for the reload.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "worldmap/AILogic.h"
#include "worldmap/BotProvinceUpgrade.h"
#include "worldmap/SimpleLogic.h"
#include "worldmap/model/Fraction.h"

class AIGlobalMapManager final : public Component {
public:
    // A fraction played by another logic than the simple one.
    struct AILogicOverride {
        int FractionIDToOverride = 0;
        Ref<AILogic> LogicToOverride;
    };

    static inline Ref<AIGlobalMapManager> Instance;

    // Fraction ids that take no turn in the coming AI turn; the battle adds those that fought.
    std::vector<int> BlockedFracs;

    // Set in the scene; the parts it leaves out are made on this object when it wakes.
    Ref<BotProvinceUpgrade> _upgradeProvinces;
    // In ascending order of fraction id: the turn walks them in step with the ids.
    std::vector<AILogicOverride> _logicOverrideArray;
    Ref<SimpleLogic> _simpleLogic;

    // The turn one fraction per frame, then the kings' places and the changed regions written.
    // The way back from a battle waits for it before the map reloads.
    Routine BotTurnAsync();
    // BotTurnAsync of the live manager, when there is one.
    static Routine LiveBotTurnAsync();
    // How much of the running turn is played, from 0 to 1; 0 when none runs.
    float TurnProgress() const { return _turnProgress; }
    static float LiveTurnProgress() { return Instance ? Instance->_turnProgress : 0; }
    // Leaves the fraction out of the coming turn: a fraction that fought in the battle, unless it
    // is a zombie fraction. Nothing without a live manager.
    static void BlockFromWorldTurn(int fraction);
    // The whole turn in one go, writing nothing: the debug key writes and reloads by itself.
    void BotTurn();
    // Every fraction's king province, through the cached copy of the save store.
    void SaveFractionsToDisk(const std::vector<Fraction>& fractions);

    void Awake() override;

private:
    // The player's king wanders to a random province of the player's.
    static void MovePlayerKing();
    // The id after the last fraction that moves: the viking fraction, last, never does.
    static int EndOfMovingFractions();
    // Plays fraction `fracId` with its override when the cursor is on it, else the simple logic.
    void PlayFraction(int fracId, size_t& overrideCursor);
    // The kings' places and the dirty region records, so the turn survives the reload; the log
    // tells how many kings the turn moved.
    void WriteTurn(const std::vector<ProvincePtr>& kingsBefore);
    static std::vector<ProvincePtr> KingProvinces();

    float _turnProgress = 0;
};
