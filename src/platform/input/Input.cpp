/*
 * Turns input fed at any time into a steady picture of one frame. The Feed methods only queue
 * events; BeginFrame replays the queue in order into held states, edges, fingers and mouse
 * position, stopping at the first event that must wait. It then builds the touch list and lets the
 * event system send pointer events, so handlers see the finished frame. The getters read this
 * latched state and never the queue.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/GameError.h"

// One queued event of any kind; fields its kind doesn't use keep their defaults.
struct Input::FedEvent {
    enum class Kind { MouseMove, MouseButton, Wheel, Key, Text, Touch, ReleaseAll };
    Kind kind;
    int code = 0;  // button, key or finger
    bool down = false;
    Vector2 position{};
    float amount = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string text{};
};

namespace {
bool IsEnded(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view s) {
    // The unsigned cast matters: with a signed char, bytes from 0x80 up would compare as negative.
    // The string must not be empty, since its first byte is read at once.
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    size_t length;
    uint32_t code;
    if (lead < 0x80) return 1;
    // 0xc0 and 0xc1 could only begin overlong forms and 0xf5 upwards would pass 0x10ffff, so none
    // of them counts as a lead byte.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2, code = lead & 0x1f;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3, code = lead & 0x0f;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4, code = lead & 0x07;
    else
        return 0;
    if (s.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: for e2 82 ac the code goes 0x2, 0x82, 0x20ac.
        code = code << 6 | (byte(i) & 0x3f);
    }
    // Indexed by length, this rejects characters written longer than needed: e0 80 80 decodes to
    // 0, below 0x800. Surrogates are refused too.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

// Typed text keeps printable characters only: editing keys arrive as keys, not as text.
std::string PrintableUtf8(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            // Dropping a single byte lets decoding pick up again at the next good sequence, so one
            // bad byte doesn't lose the rest of the text.
            text.remove_prefix(1);
            continue;
        }
        const unsigned char first = static_cast<unsigned char>(text[0]);
        if (length > 1 || (first >= 0x20 && first != 0x7f)) out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}
}  // namespace

Input::Input(Engine& engine) : _events(std::make_unique<EventSystem>(engine)) {}

// Defined here because destroying the queue needs the complete FedEvent, which the header only
// declares.
Input::~Input() = default;

bool Input::GetMouseButton(int button) const {
    // The range test comes before the indexing, so an unknown button reads as not held.
    return button >= 0 && button < MouseButtonCount && _mouse[size_t(button)].held;
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < MouseButtonCount && _mouse[size_t(button)].down;
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < MouseButtonCount && _mouse[size_t(button)].up;
}

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) throw GameError("Touch index out of range");
    return _touches[size_t(index)];
}

bool Input::GetKey(KeyCode key) const {
    return key < KeyCode::Count && _keys[size_t(key)].held;
}
bool Input::GetKeyDown(KeyCode key) const {
    return key < KeyCode::Count && _keys[size_t(key)].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    return key < KeyCode::Count && _keys[size_t(key)].up;
}

bool Input::AnyKey() const {
    const auto held = [](const Control& c) { return c.held; };
    // A lifted finger stays listed for its last frame, so its phase decides whether it still
    // counts as held.
    return std::any_of(_keys.begin(), _keys.end(), held) ||
           std::any_of(_mouse.begin(), _mouse.end(), held) ||
           std::any_of(_fingers.begin(), _fingers.end(),
                       [](const Finger& f) { return !IsEnded(f.phase); });
}

bool Input::AnyKeyDown() const {
    const auto down = [](const Control& c) { return c.down; };
    return std::any_of(_keys.begin(), _keys.end(), down) ||
           std::any_of(_mouse.begin(), _mouse.end(), down) ||
           std::any_of(_fingers.begin(), _fingers.end(),
                       [](const Finger& f) { return f.phase == TouchPhase::Began; });
}

void Input::FeedMouseMove(float x, float y) {
    _queue.push_back({.kind = FedEvent::Kind::MouseMove, .position = {x, y}});
}

void Input::FeedMouseButton(int button, bool down) {
    // Latch indexes the buttons unchecked, so a bad number has to be dropped before it is queued.
    if (button < 0 || button >= MouseButtonCount) return;
    _queue.push_back({.kind = FedEvent::Kind::MouseButton, .code = button, .down = down});
}

void Input::FeedWheel(float dy) {
    _queue.push_back({.kind = FedEvent::Kind::Wheel, .amount = dy});
}

void Input::FeedKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    _queue.push_back({.kind = FedEvent::Kind::Key, .code = int(key), .down = down});
}

void Input::FeedText(std::string_view utf8) {
    std::string text = PrintableUtf8(utf8);
    if (!text.empty()) _queue.push_back({.kind = FedEvent::Kind::Text, .text = std::move(text)});
}

// On a touch screen the first finger is also mouse button 0, so single-pointer code works
// with either.
void Input::FeedTouch(int fingerId, TouchPhase phase, float x, float y) {
    // A finger that stays put needs no event: AgeFingers marks it Stationary, while LatchTouch
    // would turn this one into Moved.
    if (phase == TouchPhase::Stationary) return;
    _queue.push_back(
        {.kind = FedEvent::Kind::Touch, .code = fingerId, .position = {x, y}, .phase = phase});
    // The primary finger is tracked as fed, not as latched, so its mouse events join the queue
    // right behind its touch. If finger 5 lands and then 7, only 5 drives the button; when 5
    // lifts, 7 doesn't take over, and the next finger to land does.
    if (phase == TouchPhase::Began && _feedPrimaryFinger < 0) {
        _feedPrimaryFinger = fingerId;
        FeedMouseMove(x, y);
        FeedMouseButton(0, true);
    } else if (fingerId == _feedPrimaryFinger) {
        FeedMouseMove(x, y);
        if (IsEnded(phase)) {
            FeedMouseButton(0, false);
            _feedPrimaryFinger = -1;
        }
    }
}

void Input::FeedReleaseAll() {
    _queue.push_back({.kind = FedEvent::Kind::ReleaseAll});
    // Forgetting the finger lets the next one to land drive the button, and later moves of the old
    // one no longer move the mouse.
    _feedPrimaryFinger = -1;
}

void Input::BeginFrame() {
    ClearEdges();
    // Saved before latching, so MouseDelta spans all the moves taken in this frame.
    _lastMousePosition = _mousePosition;
    // Must run before latching: it removes lifted fingers, so a waiting Began with the same id can
    // now be taken.
    AgeFingers();
    size_t latched = 0;
    while (latched < _queue.size() && Latch(_queue[latched])) ++latched;
    // Events that must wait stay at the front, ahead of whatever is fed later.
    _queue.erase(_queue.begin(), _queue.begin() + std::ptrdiff_t(latched));
    BuildTouches();
    _events->Process(*this);
}

void Input::EndFrame() {
    ClearEdges();
}

void Input::ClearEdges() {
    for (Control& c : _mouse) c.down = c.up = false;
    for (Control& c : _keys) c.down = c.up = false;
    _scroll = {};
    _text.clear();
}

// Events are taken in the order fed; the first one that would give a control a second edge in
// this frame waits, with everything fed after it, for the next frame.
bool Input::Latch(const FedEvent& e) {
    switch (e.kind) {
        case FedEvent::Kind::MouseMove:
            _mousePosition = e.position;
            return true;
        case FedEvent::Kind::MouseButton:
            return Press(_mouse[size_t(e.code)], e.down);
        case FedEvent::Kind::Wheel:
            // Wheel steps add up within a frame, whereas of several mouse moves only the last
            // position remains.
            _scroll.y += e.amount;
            return true;
        case FedEvent::Kind::Key:
            return Press(_keys[size_t(e.code)], e.down);
        case FedEvent::Kind::Text:
            _text += e.text;
            return true;
        case FedEvent::Kind::Touch:
            return LatchTouch(e);
        case FedEvent::Kind::ReleaseAll:
            return LatchReleaseAll();
    }
    return true;
}

bool Input::Press(Control& control, bool down) {
    // Tested before the edges, so a repeat never holds up the queue. With a press and release fed
    // together, the press sets held and down; the release then finds an edge and returns false,
    // and the next frame, with edges cleared, takes it as up.
    if (control.held == down) return true;  // a repeat changes nothing
    if (control.Changed()) return false;
    control.held = down;
    (down ? control.down : control.up) = true;
    return true;
}

bool Input::LatchTouch(const FedEvent& e) {
    Finger* finger = FindFinger(e.code);
    if (e.phase == TouchPhase::Began) {
        // A second Began for a finger still down is used up without effect.
        if (finger) return !IsEnded(finger->phase);  // a finger lifted this frame lands next frame
        _fingers.push_back({e.code, e.position, e.position, TouchPhase::Began});
        return true;
    }
    if (!finger || IsEnded(finger->phase)) return true;  // no such finger down: nothing to do
    // A lift waits a frame when the finger landed in this one, so readers get to see Began.
    if (IsEnded(e.phase) && finger->phase == TouchPhase::Began) return false;
    // A finger that landed this frame follows the move but keeps the phase Began.
    finger->position = e.position;
    if (IsEnded(e.phase))
        finger->phase = e.phase;
    else if (finger->phase == TouchPhase::Stationary)
        finger->phase = TouchPhase::Moved;
    return true;
}

bool Input::LatchReleaseAll() {
    const auto wentDown = [](const Control& c) { return c.down; };
    // Everything is checked before anything is let go, so the release happens whole or waits
    // whole. Past this test no held control has an edge, so the Press calls below can't be refused
    // and their results are ignored.
    if (std::any_of(_mouse.begin(), _mouse.end(), wentDown) ||
        std::any_of(_keys.begin(), _keys.end(), wentDown) ||
        std::any_of(_fingers.begin(), _fingers.end(),
                    [](const Finger& f) { return f.phase == TouchPhase::Began; }))
        return false;
    for (Control& c : _mouse) Press(c, false);
    for (Control& c : _keys) Press(c, false);
    for (Finger& f : _fingers)
        if (!IsEnded(f.phase)) f.phase = TouchPhase::Canceled;
    return true;
}

Input::Finger* Input::FindFinger(int id) {
    for (Finger& f : _fingers)
        if (f.id == id) return &f;
    return nullptr;
}

// Fingers lifted last frame are gone; the others start the frame standing still.
void Input::AgeFingers() {
    std::erase_if(_fingers, [](const Finger& f) { return IsEnded(f.phase); });
    for (Finger& f : _fingers) {
        // Only a later event in the frame makes it Moved, and the position saved here is the base
        // for the touch's delta.
        f.phase = TouchPhase::Stationary;
        f.lastFramePosition = f.position;
    }
}

void Input::BuildTouches() {
    _touches.clear();
    for (const Finger& f : _fingers)
        _touches.push_back({f.id, f.position, f.position - f.lastFramePosition, f.phase});
    // Real fingers take precedence; the mouse stands in for a touch only when there are none.
    if (!_touches.empty()) return;
    const Control& button = _mouse[0];
    // The release frame still yields a touch, so that its Ended phase can be seen.
    if (!button.held && !button.up) return;
    TouchPhase phase = MouseDelta() == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    if (button.down) phase = TouchPhase::Began;
    if (button.up) phase = TouchPhase::Ended;
    // The delta is zero on the press frame, so the pointer's travel to the press point doesn't
    // look like a swipe: moving from x 100 to 300 and pressing in one frame gives 0, not 200.
    _touches.push_back({0, _mousePosition, button.down ? Vector2{} : MouseDelta(), phase});
}
