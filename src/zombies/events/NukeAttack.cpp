/*
 * Draws a few zombie provinces and strikes them in a coroutine that alternates between a camera
 * flight and a blast. The flight's callback sets a flag that the coroutine waits on, so no blast
 * comes before its flight has ended. Saving and the nuke event follow once, after the last strike,
 * and then the map is released.
 */
#include "zombies/events/NukeAttack.h"

#include "events/NukeSystem.h"
#include "platform/core/Random.h"
#include "services/PopUpsManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/ZombieEventReport.h"

namespace {
constexpr float c_cameraSize = 2;
constexpr float c_cameraSeconds = 10;
constexpr float c_afterStrike = 2.5f;
}  // namespace

void NukeAttack::YesAction() {
    if (!_zombieFractionsHandler) return;
    std::vector<ProvincePtr> targets = ChooseTargets(
        _zombieFractionsHandler->GetAllZombieProvinces(-1), _provincesToHit, GetRandom());
    ZombieEventReport::Send("zombie_nuke_attack");
    // The handler owns the routine, so closing this window does not stop it.
    _zombieFractionsHandler->StartRoutine(MassiveNukeAttackAnimation(std::move(targets)));
    PopUpsManager::ClearPopUpsQueue();
}

std::vector<ProvincePtr> NukeAttack::ChooseTargets(const std::vector<ProvincePtr>& candidates,
                                                   int k, Random& random) {
    std::vector<ProvincePtr> chosen;
    const int n = int(candidates.size());
    // Each candidate is taken with chance k over those left: with 10 candidates and k of 3, the
    // first has 3 in 10, and if taken, the second has 2 in 9. Once no more are left than needed,
    // all are taken.
    for (int i = 0; i < n && k > 0; ++i)
        if (random.Range(0, n - i) < k) {
            chosen.push_back(candidates[size_t(i)]);
            --k;
        }
    return chosen;
}

// The map holds still while the strikes land: no drag, no attack, no other camera flight. Each
// flight ends, however it ends, before its strike; the struck land is written at the end.
Routine NukeAttack::MassiveNukeAttackAnimation(std::vector<ProvincePtr> provincesToHit) {
    _striking = true;
    CameraToRegion::BlockMove();
    AllowMap(false);
    for (const ProvincePtr& province : provincesToHit) {
        // Reset for each target, or the previous flight's flag would release the wait at once.
        // Without a camera it starts true, so the strike does not hang.
        _readyToHit = !CameraToRegion::Instance;
        if (CameraToRegion::Instance)
            CameraToRegion::Instance->ZoomThen(
                CameraToRegion::Over(province->Pos()), c_cameraSize, c_cameraSeconds,
                [self = Ref<NukeAttack>(this)] {
                    if (self) self->_readyToHit = true;
                },
                true);
        co_await Wait::Until([this] { return _readyToHit; });
        if (_nukeSystem) _nukeSystem->NukeProv(province, false);
        co_await Wait::Seconds(c_afterStrike);
    }
    SaveProvinceSystem::Save();
    if (_nukeSystem) _nukeSystem->OnNuke.Invoke();
    AllowMap(true);
    _striking = false;
}

void NukeAttack::AllowMap(bool allow) {
    if (_cameraMovement) _cameraMovement->CanMove = allow;
    // Releasing sets the Region state, whatever state was active before the strikes.
    GameStateManager::SetState(allow ? GameState::Region : GameState::Menu);
}
