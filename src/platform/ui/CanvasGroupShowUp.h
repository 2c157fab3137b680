// The animated show/hide of a panel through its canvas group, used by most windows: showing
// fades the opacity in along the curve and switches input on; hiding switches input off and
// drops the opacity to the curve's start.
#pragma once

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class CanvasGroup;

class CanvasGroupShowUp final : public Component {
public:
    // Set in the scene.
    AnimationCurve _curve = AnimationCurve::Linear01();
    float _speed = 1;
    Ref<CanvasGroup> _group;  // the group on the same object when left unset
    // Fired with the negated value on every switch: true as the panel hides.
    Event<bool> _switchOnShow;
    // A window shown by switching its object on fades in instead of popping up.
    bool _fadeInOnEnable = false;

    // Animated; a panel that is not active in the scene switches at once instead.
    void SetGroup(bool value);
    void SetGroupForce(bool value);

    bool IsFading() const { return IsRoutineRunning(_fade); }

private:
    void Awake() override;
    void OnEnable() override;
    CanvasGroup& Group();
    void Switch(bool value, float opacity);
    Routine Fade(bool show);

    RoutineHandle _fade;
};
