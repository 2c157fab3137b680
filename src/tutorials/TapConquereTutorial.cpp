/*
 * Aims a pointing hand at the attack button nearest the king when the map is ready, then keeps it
 * there while the tutorial object is active. The target is kept as a map position and projected to
 * the canvas again each frame, so the hand stays on it as the camera moves. The first attack tap
 * stores the passed flag and hides the object, which also ends the routine.
 */
#include "tutorials/TapConquereTutorial.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/RectTransform.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/model/LazyEvent.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/ProvinceNeibors.h"

void TapConquereTutorial::Awake() {
    if (!_onMapStart) return;
    // Captures a Ref rather than the bare pointer, so an event that fires after this component is
    // gone does nothing.
    _onMapStart->AddListener([self = Ref<TapConquereTutorial>(this)] {
        if (!self) return;
        // Aiming comes first, because TryCallTutor places the hand from the saved position at
        // once.
        self->AimAtAttackButton();
        self->TryCallTutor();
    });
}

// The map opens over the player's king: the button nearest to him is the one on screen.
void TapConquereTutorial::AimAtAttackButton() {
    const WorldState* world = WorldState::Current.Get();
    if (!Due() || !_targets || !world || world->Fractions.empty()) return;
    const ProvincePtr& king = world->Fractions.front().ProvinceWithKing;
    if (!king) return;
    const Vector3 from = king->Pos();
    std::optional<Vector3> nearest;
    for (const Ref<ProvinceBase>& button : _targets->ProvButtons) {
        if (!button) continue;
        const Vector3 at = button->GetTransform().Position();
        // Squared lengths order the same as lengths, so no root is needed; on a tie the earlier
        // button stays.
        if (!nearest || (at - from).SqrMagnitude() < (*nearest - from).SqrMagnitude()) nearest = at;
    }
    if (nearest) SetupTutorial(*nearest);
}

void TapConquereTutorial::TryCallTutor() {
    if (!Due() || !_tutorialObject) return;
    _tutorialObject->SetActive(true);
    PlaceHand();
    StartRoutine(FollowSavedPos());
}

void TapConquereTutorial::SetupTutorial(Vector3 pos) {
    _savedPos = pos;
}

void TapConquereTutorial::AttackTapped() {
    if (Passed()) return;
    GetEngine().Saves().SaveBool(c_passedKey, true);
    if (_tutorialObject) _tutorialObject->SetActive(false);
}

bool TapConquereTutorial::Passed() const {
    return GetEngine().Saves().LoadBool(c_passedKey, false);
}

bool TapConquereTutorial::Due() const {
    return Level::Current() == ShowOnLevel && !Passed();
}

Routine TapConquereTutorial::FollowSavedPos() {
    while (_tutorialObject && _tutorialObject->ActiveSelf()) {
        PlaceHand();
        co_await Wait::Frame();
    }
}

void TapConquereTutorial::PlaceHand() {
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera || !_hand || !CanvasRect) return;
    const Vector3 v = camera->WorldToViewportPoint(_savedPos);
    const Vector2 size = CanvasRect->Size();
    // Viewport coordinates run from 0 to 1 and the hand is placed from the canvas centre: at width
    // 1080, v.x = 0.75 gives 810 - 540 = 270.
    _hand->anchoredPosition = {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}
