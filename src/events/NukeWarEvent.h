// Another fraction is about to strike a province of a third owner with a nuke. The player may
// prevent it (the money choice costs nothing, the ad choice an ad); declining lets the war run:
// the camera flies there, the strike lands, and the attacker takes the struck land.
#pragma once

#include "events/MoneyCostEvent.h"
#include "worldmap/model/Province.h"

class CanvasGroupShowUp;
class NukeSystem;
class RegionMapMovement;
struct Fraction;

class NukeWarEvent final : public MoneyCostEvent {
public:
    static constexpr int c_attackerDraws = 4;

    // Set in the scene.
    Ref<RegionMapMovement> _movement;
    Ref<NukeSystem> _nukeSystem;
    Ref<CanvasGroupShowUp> _canvasGroup;

    std::string PlacementName() const override { return "nuke_war_delay"; }
    // Opens when an attacker with land and a target next to it, not the player's, are found.
    bool TryOpen() override;
    // Prevents the war at no cost.
    void OnYes() override;
    // The war.
    void OnNo() override;

    int Attacker() const { return _fracID; }
    const ProvincePtr& Target() const { return _target; }

private:
    bool DrawAttacker();
    ProvincePtr DrawTarget();
    Routine War();
    void Occupy(const std::vector<ProvincePtr>& struck);
    void EndWar();

    Fraction* _frac = nullptr;
    int _fracID = -1;
    ProvincePtr _target;
};
