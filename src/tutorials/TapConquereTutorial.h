// The hand that points at a province to attack: shown on the first visit of the map after the
// first battle, when the player first chooses an attack alone, and gone for good with the first
// attack tap. (The very first battle starts by itself, so the hand would never be seen there.)
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LazyEvent;
class RectTransform;
class SceneObject;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class TapConquereTutorial final : public Component {
public:
    // The stored flag of the first attack tap.
    static constexpr const char* c_passedKey = "TapConquereTutorial-t-passsed";

    // Set in the scene.
    int ShowOnLevel = 1;
    Ref<SceneObject> _tutorialObject;
    Ref<RectTransform> CanvasRect;
    Ref<RectTransform> _hand;
    // The map's ready event, on which the hand is aimed at one of the attack buttons.
    LazyEvent* _onMapStart = nullptr;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _targets;

    // Shows the hand over the saved position on its level until the first attack tap.
    void TryCallTutor();
    void SetupTutorial(Vector3 pos);
    // An attack button was tapped: the hand goes, and does not come back.
    void AttackTapped();
    bool Passed() const;
    // On its level and not passed: the hand will show.
    bool Due() const;
    // Where the hand points, on the map.
    Vector3 SavedPos() const { return _savedPos; }

private:
    void Awake() override;
    // The attack button the hand points at, when it will show.
    void AimAtAttackButton();
    Routine FollowSavedPos();
    void PlaceHand();

    Vector3 _savedPos;
};
