#include "worldmap/EnemyAttackPopUp.h"

#include <memory>

#include "ads/AdRequest.h"
#include "ads/AdsWork.h"
#include "platform/ui/Text.h"
#include "services/PopUpsManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;
using Tamber::ProceduralLevels::NeiborHelper;

namespace {
// An AI country with a name: not the player, nobody, the vikings or a fraction without a pack.
bool IsAttacker(const std::vector<Fraction>& fractions, int id) {
    return id > 0 && size_t(id) + 1 < fractions.size() && fractions[size_t(id)].Pack;
}

// The first neighbour of `province` that an AI country holds, or null.
ProvincePtr AttackerNextTo(const std::vector<Fraction>& fractions, const Province& province) {
    if (!province.ParentRegion) return nullptr;
    for (const ProvincePtr& near : NeiborHelper::GetProvinceNeiborInReach(
             *province.ParentRegion, province, NeiborHelper::c_sortCount,
             NeiborHelper::c_segmentAngel, NeiborHelper::c_distCountRule, 0))
        if (near && IsAttacker(fractions, near->Fraction)) return near;
    return nullptr;
}
}  // namespace

std::string EnemyAttackPopUp::Describe(const std::string& attacker, const std::string& province) {
    return attacker + " attacks " + province + "!";
}

bool EnemyAttackPopUp::TryOpen() {
    ChooseAttack();
    if (!_text) return true;
    if (_attacked && _attacking && FractionsSystem)
        _text->SetText(Describe(FractionsSystem->Fractions[size_t(_attacking->Fraction)].Name(),
                                _attacked->Name()));
    else
        _text->SetText(_anyAttackText);
    return true;
}

void EnemyAttackPopUp::ChooseAttack() {
    _attacked = _attacking = nullptr;
    if (!FractionsSystem || FractionsSystem->Fractions.empty()) return;
    const std::vector<Fraction>& fractions = FractionsSystem->Fractions;
    const Fraction& player = fractions.front();
    // The last province is never offered: giving it up would end the country.
    if (player.Provinces.size() < 2) return;
    for (const bool kings : {false, true})
        for (const ProvincePtr& province : player.Provinces) {
            if (!province || (province == player.ProvinceWithKing) != kings) continue;
            if (ProvincePtr attacker = AttackerNextTo(fractions, *province)) {
                _attacked = province;
                _attacking = std::move(attacker);
                return;
            }
        }
}

void EnemyAttackPopUp::PaidDefenceRegion() {
    if (!AdsWork::Manager) return;
    auto request = std::make_shared<AdRequest>(c_paidDefencePlacement);
    const Ref<EnemyAttackPopUp> self = this;
    request->OnDisplay += [self] {
        if (self) self->CloseIfShown();
    };
    // The province holds: the camera shows it still in the player's colour.
    request->OnReward += [self] {
        if (!self) return;
        self->CloseIfShown();
        self->ShowAttackedProvince();
    };
    AdsWork::Manager->CallReward(std::move(request));
}

// The player fights for the border: a battle on the attacker's province next to it.
void EnemyAttackPopUp::ManualDefenceRegion() {
    if (!CloseIfShown() || !FractionsSystem || !_attacking) return;
    FractionsSystem->CallBattle(_attacking);
}

// The province goes to the attacker at once, in its colour, and is written.
void EnemyAttackPopUp::GiveUpRegion() {
    if (!CloseIfShown() || !FractionsSystem || !_attacked || !_attacking) return;
    FractionsSystem->HandOverProvince(_attacked, _attacking->Fraction);
    SaveProvinceSystem::Save();
    ShowAttackedProvince();
}

bool EnemyAttackPopUp::CloseIfShown() {
    if (!PopUpsManager::_intstance || PopUpsManager::_intstance->CurrentPopUp() != this)
        return false;
    PopUpsManager::ClosePopUp();
    return true;
}

void EnemyAttackPopUp::ShowAttackedProvince() const {
    if (!_attacked || !CameraToRegion::Instance) return;
    CameraToRegion::Instance->Zoom(CameraToRegion::Over(_attacked->Pos()), _cameraSize,
                                   _cameraSpeed, {}, false, false);
}
