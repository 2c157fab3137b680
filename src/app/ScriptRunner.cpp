/*
 * Plays a script's commands one after another on a game session, turning each into input,
 * simulated frames, a console command or a dump. Run hands each command to RunCommand and, at the
 * first failure, puts the script's file and line before the message and stops. Points from the
 * script pass through ToScreen, while names are looked up by FindClickTarget, which already yields
 * screen pixels. WaitFor repeats that same lookup between frames, so waiting and clicking agree on
 * what counts as visible.
 */
#include "app/ScriptRunner.h"

#include "app/DumpWriter.h"
#include "app/GameSession.h"
#include "app/ReferenceFrame.h"
#include "platform/core/Screen.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiElements.h"

ScriptRunner::ScriptRunner(GameSession& session) : _session(session), _input(session.GetEngine()) {}

bool ScriptRunner::Run(const Script& script, std::string& error) {
    for (const ScriptCommand& command : script.commands) {
        // A quit requested before a command drops the rest of the script and still counts as
        // success.
        if (_session.GetEngine().QuitRequested()) break;
        std::string what;
        if (!RunCommand(command, what)) {
            error = script.file + ":" + std::to_string(command.line) + ": " + what;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::RunCommand(const ScriptCommand& c, std::string& error) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Wait:
            _session.RunSeconds(c.seconds);
            return true;
        case Kind::Frames:
            _session.RunFrames(c.frames);
            return true;
        case Kind::Press:
            _input.Press(ToScreen(c.from));
            return true;
        case Kind::Release:
            _input.Release(ToScreen(c.from));
            return true;
        case Kind::Tap:
            _input.Tap(ToScreen(c.from));
            return true;
        case Kind::Drag:
            // The duration becomes a number of frames here, because the input layer counts steps,
            // not seconds.
            _input.Drag(ToScreen(c.from), ToScreen(c.to), _session.FramesFor(c.seconds));
            return true;
        case Kind::Key:
            _input.Key(c.key);
            return true;
        case Kind::Type:
            _input.Type(c.text);
            return true;
        case Kind::Click:
        // Both kinds search and tap alike; they differ only when nothing is found, which fails a
        // Click and lets a ClickIf pass.
        case Kind::ClickIf: {
            Vector2 target;
            if (FindClickTarget(c.text, target)) {
                _input.Tap(target);
                return true;
            }
            if (c.kind == Kind::ClickIf) return true;
            error = "nothing visible named \"" + c.text + "\" (no UI element, no collider)";
            return false;
        }
        case Kind::WaitFor:
            if (WaitFor(c.text, c.seconds)) return true;
            error = "nothing named \"" + c.text + "\" became visible within the wait";
            return false;
        case Kind::Console:
            if (_session.RunConsole(c.text)) return true;
            error = "console command failed: " + c.text;
            return false;
        case Kind::Dump:
            return DumpWriter::Write(_session.GetEngine(), c.text, error);
    }
    return true;
}

bool ScriptRunner::FindClickTarget(const std::string& name, Vector2& screen) {
    Engine& engine = _session.GetEngine();
    const auto elements = UiElements::List(engine);
    // UI comes before the scene, so an element hides a collider of the same name. Its centre is
    // used without the OnScreen test below.
    if (const UiElementInfo* element = UiElements::Find(elements, name)) {
        screen = element->screenRect.Center();
        return true;
    }
    const Camera* camera = Camera::Main(engine);
    if (!camera) return false;
    for (const auto& object : engine.GetScene().Objects()) {
        // A match that fails a test is skipped, not final: with several objects of one name, the
        // first that passes them all is taken.
        if (object->Name() != name || object->IsDestroying() || !object->ActiveInHierarchy())
            continue;
        const auto* collider = object->GetComponent<Collider2D>();
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        const Bounds2D bounds = collider->WorldBounds();
        // The middle of the bounds is the aim: corners (2, 0) and (4, 2) give (3, 1) in the world,
        // then projected to pixels.
        const Vector2 at =
            camera->WorldToScreenPoint(Vector3((bounds.min + bounds.max) * 0.5f)).XY();
        // Only what the camera shows can be tapped.
        if (!OnScreen(at)) continue;
        screen = at;
        return true;
    }
    return false;
}

bool ScriptRunner::WaitFor(const std::string& name, double seconds) {
    const int64_t frames = _session.FramesFor(seconds);
    Vector2 unused;
    // Looks before each frame, so a target already there costs no time. With 3 frames there are up
    // to four looks, the last one after the loop to see what the final frame brought.
    for (int64_t i = 0; i < frames; ++i) {
        if (FindClickTarget(name, unused)) return true;
        if (_session.GetEngine().QuitRequested()) return false;
        _session.RunFrames(1);
    }
    return FindClickTarget(name, unused);
}

bool ScriptRunner::OnScreen(Vector2 screen) const {
    const Screen& size = _session.GetEngine().GetScreen();
    // The far edges are exclusive: at a width of 1920, x = 1919.5 is on screen and x = 1920 is
    // not.
    return screen.x >= 0 && screen.y >= 0 && screen.x < float(size.width) &&
           screen.y < float(size.height);
}

Vector2 ScriptRunner::ToScreen(Vector2 reference) {
    return ReferenceFrame::ToScreen(reference, _session.GetEngine().GetScreen());
}
