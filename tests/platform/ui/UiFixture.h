// An engine with one screen-space canvas and a pointer driven through Input, as a player's.
#pragma once

#include <string>

#include "platform/core/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

class UiFixture : public EngineFixture {
protected:
    UiBuilder ui = UiBuilder::MakeCanvas(scene(), "Canvas");

    Input& input() { return engine.GetInput(); }
    static Vector2 CenterOf(const Component& c) {
        return c.GetObject().GetComponent<RectTransform>()->ScreenRect().Center();
    }

    void Tap(Vector2 at) {
        input().FeedMouseMove(at.x, at.y);
        input().FeedMouseButton(0, true);
        Frames(1);
        input().FeedMouseButton(0, false);
        Frames(1);
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        input().FeedMouseMove(from.x, from.y);
        input().FeedMouseButton(0, true);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const Vector2 p = from + (to - from) * (float(i) / float(steps));
            input().FeedMouseMove(p.x, p.y);
            Frames(1);
        }
        input().FeedMouseButton(0, false);
        Frames(1);
    }
    void Wheel(Vector2 at, float notches) {
        input().FeedMouseMove(at.x, at.y);
        input().FeedWheel(notches);
        Frames(1);
    }
};
