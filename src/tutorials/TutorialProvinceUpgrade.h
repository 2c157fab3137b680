// The province power tutorial, once, on its level: with the money set to pay one level, it points
// at the player's first province, opens its upgrade panel, waits for the power level to be paid,
// then points at an enemy province to attack; the battle's start marks it passed.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "tutorials/TutorialComp.h"
#include "worldmap/model/Province.h"

class ProvinceUpgradeSystem;
namespace Tamber::Balance {
class GameManager;
}

class TutorialProvinceUpgrade final : public TutorialComp {
public:
    static constexpr const char* c_event = "tutorial_province_upgrade";
    // Enough for the first power level and no more.
    static constexpr int c_tutorialMoney = 110;

    // Set in the scene.
    Ref<ProvinceUpgradeSystem> _upgrades;

    // The listeners go with the tutorial, however its scene ends.
    ~TutorialProvinceUpgrade() override;

    void Activate() override;
    void FirstState();
    void SecondState();
    void ThirdState();
    void FourthState();

private:
    void Update() override;
    void OpenChosenProvince();
    void AfterPayment();
    void StopListeningToMoney();

    std::function<void()> _actionState;
    Ref<Tamber::Balance::GameManager> _manager;
    ProvincePtr _choosenProv;
    ListenerHandle _onMoney, _onBattle;
    bool _moneyListened = false, _battleListened = false;
    bool _finished = false;
};
