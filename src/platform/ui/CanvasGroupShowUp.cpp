/*
 * Switches a panel's canvas group on or off, either at once or with a routine that runs once a
 * frame. Both ways go through Switch, which sets the input flags and a starting opacity and stops
 * the fade in progress. SetGroup then starts a new fade, which changes nothing but the alpha.
 */
#include "platform/ui/CanvasGroupShowUp.h"

#include "platform/core/GameError.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"

void CanvasGroupShowUp::Awake() {
    if (!_group) _group = GetComponent<CanvasGroup>();
}

void CanvasGroupShowUp::OnEnable() {
    if (_fadeInOnEnable) SetGroup(true);
}

CanvasGroup& CanvasGroupShowUp::Group() {
    // Repeats the lookup from Awake, so a switch made before Awake has run still finds the group.
    if (!_group) _group = GetComponent<CanvasGroup>();
    if (!_group) throw GameError("Panel " + Name() + " has no canvas group");
    return *_group;
}

void CanvasGroupShowUp::SetGroup(bool value) {
    if (!GetObject().ActiveInHierarchy()) {
        SetGroupForce(value);
        return;
    }
    Switch(value, value ? 0.f : 1.f);
    _fade = StartRoutine(Fade(value));
}

void CanvasGroupShowUp::SetGroupForce(bool value) {
    Switch(value, value ? 1.f : 0.f);
}

void CanvasGroupShowUp::Switch(bool value, float opacity) {
    CanvasGroup& group = Group();
    // Listeners run before the group changes, so they still see its old opacity and input flags.
    _switchOnShow.Invoke(!value);
    // The old fade has to stop here, or it would go on overwriting the alpha set below.
    StopRoutine(_fade);
    group.alpha = opacity;
    group.interactable = value;
    group.blocksRaycasts = value;
}

// Time runs backwards while hiding, so a hide never reaches the end of the curve: the panel
// rests on the curve's start until it is switched again.
Routine CanvasGroupShowUp::Fade(bool show) {
    CanvasGroup& group = Group();
    const float target = show ? 1.f : 0.f;
    const float direction = show ? 1.f : -1.f;
    float t = 0;
    for (;;) {
        group.alpha = _curve.Evaluate(t);
        // With _speed 2, a show ends once the frame times add up to 0.5.
        t += direction * _speed * GetTime().deltaTime;
        if (t >= 1) {
            group.alpha = target;
            co_return;
        }
        co_await Wait::Frame();
    }
}
