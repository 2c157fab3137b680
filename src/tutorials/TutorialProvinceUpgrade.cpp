#include "tutorials/TutorialProvinceUpgrade.h"

#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/model/WorldState.h"

using Tamber::Balance::GameManager;

void TutorialProvinceUpgrade::Activate() {
    const WorldState* world = WorldState::Current.Get();
    if (!world || world->Fractions.empty() || world->Fractions.front().Provinces.empty()) return;
    _choosenProv = world->Fractions.front().Provinces.front();
    Money::SetMoneyCount(c_tutorialMoney);
    FirstState();
    _manager = GameManager::Instance;
    if (GameManager* manager = _manager.Get()) {
        _onBattle = manager->OnBattleStartEvent.AddListener([this] { FourthState(); });
        _battleListened = true;
    }
}

// The camera stands over the province at once and then holds there; the step waits for a touch
// once that move is over, however it ended, so a drag of the map cannot strand the tutorial.
void TutorialProvinceUpgrade::FirstState() {
    Log::Info("t1");
    ReportStage(c_event, 0);
    if (_panel) _panel->SetActive(true);
    AimAt(_choosenProv->Pos());
    StartBobbing();
    CameraToRegion::BlockMove();
    CameraToRegion::PutMainCameraOver(GetEngine(), _pointRaw);
    _actionState = [this] { ArrowToPoint(); };
    ShowArrow(true);
    Say("Click on province!");
    CameraToRegion* camera = CameraToRegion::Instance.Get();
    if (!camera) return;
    camera->ZoomThen(
        CameraToRegion::Over(_pointRaw), c_cameraSize, c_cameraSpeed,
        [self = Ref<TutorialProvinceUpgrade>(this)] {
            if (!self) return;
            self->_actionState = [raw = self.Get()] {
                raw->ArrowToPoint();
                if (!raw->GetInput().AnyKey()) return;
                raw->_actionState = nullptr;
                raw->SecondState();
            };
        },
        false);
}

// The province opens once the finger is lifted: a tap on its own marker has opened it by then,
// and opening it again would close it. The step points at the panel's power button, so the panel
// stays while the step waits: closed by Escape, its Close button or a second tap on the marker, it
// opens again once the finger or key is lifted.
void TutorialProvinceUpgrade::SecondState() {
    Log::Info("t2");
    ReportStage(c_event, 1);
    Say("Upgrade power!");
    ShowArrow(false);
    if (!_moneyListened) {
        _onMoney = Money::OnMoneyChange.AddListener([this](int) { AfterPayment(); });
        _moneyListened = true;
    }
    _actionState = [this] {
        if (GetInput().AnyKey()) return;
        if (_upgrades && !_upgrades->PanelShown()) OpenChosenProvince();
    };
}

// The money is paid before the level is bought: the panel closes once the purchase is complete,
// in the next frame, or the level would go to no province.
void TutorialProvinceUpgrade::AfterPayment() {
    StopListeningToMoney();
    _actionState = [this] {
        _actionState = nullptr;
        ThirdState();
    };
}

void TutorialProvinceUpgrade::OpenChosenProvince() {
    if (_upgrades && _upgrades->CurrnetProvince() != _choosenProv)
        _upgrades->SetCurrnetProvince(_choosenProv);
}

void TutorialProvinceUpgrade::ThirdState() {
    StopListeningToMoney();
    ReportStage(c_event, 2);
    Say("Attack Enemy!");
    if (_upgrades) _upgrades->SetCurrentProvinceToNull();
    AimAtFirstMarker();
    _actionState = [this] { ArrowToPoint(); };
    CameraToPoint();
    ArrowToPoint();
    ShowArrow(true);
}

void TutorialProvinceUpgrade::FourthState() {
    if (_finished) return;
    _finished = true;
    ReportStage(c_event, 3);
    _actionState = nullptr;
    StopListeningToMoney();
    if (_panel) _panel->SetActive(false);
    MarkTutorialAsPassed();
}

void TutorialProvinceUpgrade::StopListeningToMoney() {
    if (_moneyListened) Money::OnMoneyChange.RemoveListener(_onMoney);
    _moneyListened = false;
}

void TutorialProvinceUpgrade::Update() {
    // A step may replace the state while it runs.
    if (const std::function<void()> state = _actionState) state();
}

TutorialProvinceUpgrade::~TutorialProvinceUpgrade() {
    StopListeningToMoney();
    if (_manager && _battleListened) _manager->OnBattleStartEvent.RemoveListener(_onBattle);
}
