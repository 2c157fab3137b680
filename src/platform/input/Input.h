// Mouse, touch, wheel, key and text input of the current frame, and the pointer-event system.
// The front end, the headless script runner and tests feed events at any time; they are
// latched at the start of the next frame, one edge per control per frame, so a press and a
// release fed together still give one frame with the press and a later one with the release.
// Screen positions are pixels with the origin at the bottom left. Edges, wheel and text belong
// to the frame being run: read them in the frame's calls (Update and the like).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/EventSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

class Engine;

class Input {
public:
    static constexpr int MouseButtonCount = 3;  // 0 left (and the first finger), 1 right, 2 middle

    explicit Input(Engine& engine);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Mouse. Button 0 is also held while the first finger is down.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;  // went down this frame
    bool GetMouseButtonUp(int button) const;    // went up this frame
    Vector3 MousePosition() const { return Vector3(_mousePosition); }
    Vector2 MouseDelta() const { return _mousePosition - _lastMousePosition; }  // this frame
    Vector2 MouseScrollDelta() const { return _scroll; }

    // Touches: the fingers fed this frame, or else one touch made from mouse button 0.
    int TouchCount() const { return int(_touches.size()); }
    // Throws GameError for an index outside 0..TouchCount()-1.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& Touches() const { return _touches; }

    // Keys.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKey() const;      // any key, mouse button or finger held
    bool AnyKeyDown() const;  // any of them went down this frame
    // The text typed this frame (UTF-8), for input fields.
    const std::string& InputString() const { return _text; }

    // Feeding, for the front end, scripts and tests.
    void FeedMouseMove(float x, float y);
    void FeedMouseButton(int button, bool down);
    void FeedWheel(float dy);
    void FeedKey(KeyCode key, bool down);
    // Invalid UTF-8 and control characters are dropped.
    void FeedText(std::string_view utf8);
    // The first finger down also drives mouse button 0 and the mouse position.
    void FeedTouch(int fingerId, TouchPhase phase, float x, float y);
    // Lets go of every button, key and finger (the window lost focus).
    void FeedReleaseAll();

    EventSystem& Events() { return *_events; }
    const EventSystem& Events() const { return *_events; }

    // Start of a frame: latches what was fed since the last frame and routes pointer events.
    void BeginFrame();
    // End of a frame: clears the per-frame edges.
    void EndFrame();

private:
    struct FedEvent;
    // Held state with this frame's edges.
    struct Control {
        bool held = false, down = false, up = false;
        bool Changed() const { return down || up; }
    };
    struct Finger {
        int id = 0;
        Vector2 position, lastFramePosition;
        TouchPhase phase = TouchPhase::Began;
    };

    bool Latch(const FedEvent& event);  // false when the event must wait for the next frame
    static bool Press(Control& control, bool down);
    bool LatchTouch(const FedEvent& event);
    bool LatchReleaseAll();
    Finger* FindFinger(int id);
    void AgeFingers();
    void BuildTouches();
    void ClearEdges();

    std::unique_ptr<EventSystem> _events;
    std::vector<FedEvent> _queue;

    std::array<Control, MouseButtonCount> _mouse;
    std::array<Control, size_t(KeyCode::Count)> _keys;
    Vector2 _mousePosition, _lastMousePosition;
    Vector2 _scroll;
    std::string _text;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    int _feedPrimaryFinger = -1;  // the finger that drives mouse button 0, as fed
};
