/*
 * Walks the player through one nuke strike in four steps, each reported to ReportStage with
 * c_event and its number. Activate starts the first step; the nuke button, the strike event and
 * then a touch or a battle start bring on the others. The work of the current step sits in
 * _actionState, which FixedUpdate runs, and the three listened flags record which handles are
 * registered.
 */
#include "tutorials/TutorialNukeWar.h"

#include "ads/RewardButtonStatus.h"
#include "battle/GameManager.h"
#include "events/NukeSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

using DrovaneGames::DrovaneAds::RewardButtonStatus;
using Tamber::Balance::GameManager;

namespace {
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void TutorialNukeWar::Activate() {
    _manager = GameManager::Instance;
    if (GameManager* manager = _manager.Get()) {
        _onBattle = manager->OnBattleStartEvent.AddListener([this] { OnBattleStart(); });
        _battleListened = true;
    }
    // Runs with or without a manager; without one only the touch after the strike can end the
    // tutorial.
    FirstState();
}

// Before the nuke button is pressed a battle only takes the panel away; after it, it ends the
// tutorial.
void TutorialNukeWar::OnBattleStart() {
    if (_aimed)
        FourthState();
    else
        SetShown(_panel, false);
}

void TutorialNukeWar::FirstState() {
    ReportStage(c_event, 0);
    SetShown(_panel, true);
    Say("Click to use nuke!");
    ShowArrow(false);
    // Every later press of the button in this visit runs the second step again.
    if (_nukeButton && !_buttonListened) {
        _onNukeButton = _nukeButton->onClick.AddListener([this] { SecondState(); });
        _buttonListened = true;
        if (auto* status = _nukeButton->GetObject().GetComponent<RewardButtonStatus>())
            status->ForceSkipADCheck = true;
    }
    ShowMenus(false);
}

void TutorialNukeWar::SecondState() {
    ReportStage(c_event, 1);
    _aimed = true;
    Say("Tap on enemy province!");
    AimAtFirstMarker();
    _actionState = [this] { ArrowToPoint(); };
    CameraToPoint();
    ArrowToPoint();
    StartBobbing();
    ShowArrow(true);
    // The button may bring this step back, so the flag keeps a second press from adding a second
    // listener, which the single handle could not remove.
    if (_nukeSystem && !_nukeListened) {
        _onNuke = _nukeSystem->OnNuke.AddListener([this] { ThirdState(); });
        _nukeListened = true;
    }
}

// After the strike the next touch of the screen ends the tutorial.
void TutorialNukeWar::ThirdState() {
    if (_nukeSystem && _nukeListened) _nukeSystem->OnNuke.RemoveListener(_onNuke);
    _nukeListened = false;
    ReportStage(c_event, 2);
    Say("Tap on enemy province!");
    AimAtFirstMarker();
    CameraToPoint();
    ArrowToPoint();
    ShowArrow(true);
    _actionState = [this] {
        ArrowToPoint();
        if (!GetInput().AnyKey()) return;
        // FixedUpdate runs a copy of the function, so clearing the member here does not destroy
        // the lambda before it calls FourthState.
        _actionState = nullptr;
        FourthState();
    };
}

void TutorialNukeWar::FourthState() {
    // A touch and a battle start can both lead here; the second arrival must not report stage 3
    // again.
    if (_finished) return;
    _finished = true;
    ReportStage(c_event, 3);
    _actionState = nullptr;
    SetShown(_panel, false);
    ShowMenus(true);
}

void TutorialNukeWar::FixedUpdate() {
    // A step may replace the state while it runs.
    if (const std::function<void()> state = _actionState) state();
}

void TutorialNukeWar::ShowMenus(bool show) {
    SetShown(_upperMenu, show);
    SetShown(_buttonSkin, show);
    SetShown(_buttonShop, show);
}

TutorialNukeWar::~TutorialNukeWar() {
    // A handle is meaningful only while its flag is set.
    if (_nukeButton && _buttonListened) _nukeButton->onClick.RemoveListener(_onNukeButton);
    if (_nukeSystem && _nukeListened) _nukeSystem->OnNuke.RemoveListener(_onNuke);
    if (_manager && _battleListened) _manager->OnBattleStartEvent.RemoveListener(_onBattle);
}
