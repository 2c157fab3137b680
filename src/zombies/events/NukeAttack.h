// A paid nuclear attack on the zombies: a few zombie provinces, drawn fairly among all of them,
// are struck one after another while the camera flies to each; then the zombies plan again.
// Declining closes the window.
#pragma once

#include <vector>

#include "worldmap/model/Province.h"
#include "zombies/events/ZombiePopUp.h"

class NukeSystem;
class Random;
class RegionMapMovement;
class ZombieFractionsHandler;

class NukeAttack final : public ZombiePopUp {
public:
    // Set in the scene.
    Ref<ZombieFractionsHandler> _zombieFractionsHandler;
    Ref<NukeSystem> _nukeSystem;
    Ref<RegionMapMovement> _cameraMovement;
    int _provincesToHit = 3;

    std::string PlacementName() const override { return "zombie-nuke-attack"; }
    void SetCallerFractionId(int) override {}
    void YesAction() override;

    // Exactly min(k, candidates) of the candidates, in their order, every such subset as likely.
    static std::vector<ProvincePtr> ChooseTargets(const std::vector<ProvincePtr>& candidates, int k,
                                                  Random& random);
    // The strikes, run by the zombie handler so that they outlive the window.
    Routine MassiveNukeAttackAnimation(std::vector<ProvincePtr> provincesToHit);

    bool Striking() const { return _striking; }

private:
    void AllowMap(bool allow);

    bool _readyToHit = false;
    bool _striking = false;
};
