#include "worldmap/EnemyAttackPopUp.h"

#include <memory>

#include "ads/AdRequest.h"
#include "ads/AdsWork.h"
#include "services/PopUpsManager.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

void EnemyAttackPopUp::PaidDefenceRegion() {
    if (!AdsWork::Manager) return;
    auto request = std::make_shared<AdRequest>(c_paidDefencePlacement);
    const Ref<EnemyAttackPopUp> self = this;
    const auto close = [self] {
        if (self) self->CloseIfShown();
    };
    request->OnDisplay += close;
    request->OnReward += close;
    AdsWork::Manager->CallReward(std::move(request));
}

void EnemyAttackPopUp::ManualDefenceRegion() {
    CloseIfShown();
}

void EnemyAttackPopUp::GiveUpRegion() {
    CloseIfShown();
}

void EnemyAttackPopUp::CloseIfShown() {
    if (PopUpsManager::_intstance && PopUpsManager::_intstance->CurrentPopUp() == this)
        PopUpsManager::ClosePopUp();
}
