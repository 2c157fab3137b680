/*
 * Steps coroutines by frame phase. Awaiting a Wait records the innermost frame, the kind of wait
 * and its deadline in the routine's RoutineState; ResumeFrame or ResumeFixedStep later finds it
 * due and resumes that frame. When a routine ends or is stopped, Finish logs an exception that
 * reached the top, destroys the frame and drops the id. The emptied entry stays in _routines until
 * Sweep erases it after the loop.
 */
#include "platform/core/Routine.h"

#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    // A nested routine hands control straight back to the frame awaiting it; only a top routine
    // marks the state finished.
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

void Wait::detail::Suspend::await_suspend(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    const Time& time = s->scheduler->GetTime();
    // Resuming continues at this frame, which may be nested several routines below the top.
    s->leaf = h;
    s->wait = kind;
    s->setOnFrame = time.frameCount;
    s->setOnFixedStep = s->scheduler->FixedStepCount();
    s->predicate = std::move(predicate);
    if (kind == WaitKind::Seconds) s->until = time.time + amount;
    if (kind == WaitKind::RealSeconds) s->until = time.realtimeSinceStartup + amount;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& s : _routines)
        if (s->top) s->top.destroy();
}

uint64_t RoutineScheduler::Start(Routine routine, const void* owner) {
    auto state = std::make_unique<RoutineState>();
    state->top = routine.Release();
    if (!state->top) return 0;
    state->scheduler = this;
    state->owner = owner;
    state->id = ++_nextId;
    state->leaf = state->top;
    // Must be set before the first Resume: Suspend reads it, and nested routines copy it from
    // their parent.
    state->top.promise().state = state.get();
    // Stays valid when _routines grows, since the vector moves only the owning pointers.
    RoutineState& s = *state;
    _routines.push_back(std::move(state));
    _byId[s.id] = &s;
    Resume(s);
    return IsRunning(s.id) ? s.id : 0;
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = _byId.find(id);
    if (it == _byId.end()) return;
    RoutineState& s = *it->second;
    s.stopped = true;
    // A routine that stops itself is torn down once it has suspended again.
    if (!s.running) Finish(s);
}

void RoutineScheduler::StopAllOf(const void* owner) {
    // Ids are gathered first because Stop destroys frames, and destructors of their locals could
    // start routines and so change _routines.
    std::vector<uint64_t> ids;
    for (auto& s : _routines)
        if (s->owner == owner && !s->finished) ids.push_back(s->id);
    for (uint64_t id : ids) Stop(id);
}

bool RoutineScheduler::IsDue(const RoutineState& s, bool fixedPhase) const {
    if (s.finished || s.stopped || s.running) return false;
    // Strictly greater, so a wait set after step 7 was counted is due only once step 8 has been.
    if (fixedPhase) return s.wait == WaitKind::FixedStep && _fixedSteps > s.setOnFixedStep;
    if (_time.frameCount <= s.setOnFrame) return false;
    switch (s.wait) {
        case WaitKind::Frame: return true;
        case WaitKind::Seconds: return _time.time >= s.until;
        case WaitKind::RealSeconds: return _time.realtimeSinceStartup >= s.until;
        case WaitKind::Until: return s.predicate && s.predicate();
        default: return false;
    }
}

void RoutineScheduler::ResumeFixedStep() {
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i)
        if (IsDue(*_routines[i], true)) Resume(*_routines[i]);
    Sweep();
}

void RoutineScheduler::ResumeFrame() {
    // Routines started during the loop are appended past this count and wait for a later call.
    // Indexing also survives the vector growing.
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *_routines[i];
        // A predicate may throw like any other step of the routine.
        bool due = false;
        try {
            due = IsDue(s, false);
        } catch (const std::exception& e) {
            Log::Error(e.what());
            s.stopped = true;
            Finish(s);
        }
        if (due) Resume(s);
    }
    Sweep();
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.running = true;
    s.wait = WaitKind::None;
    // Returns once a frame suspends on a Wait or the top routine ends.
    s.leaf.resume();
    s.running = false;
    if (s.finished || s.stopped) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    // The entry may already have been finished and still await the sweep.
    if (!s.top) return;
    // A nested routine's exception is rethrown in its awaiter, so only one that no frame caught is
    // found here.
    if (auto error = s.top.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(e.what());
        } catch (...) {
            Log::Error("a routine failed with an unknown error");
        }
    }
    s.top.destroy();
    s.top = {};
    s.finished = true;
    _byId.erase(s.id);
    _needsSweep = true;
}

void RoutineScheduler::Sweep() {
    if (!_needsSweep) return;
    _needsSweep = false;
    std::erase_if(_routines, [](const auto& s) { return !s->top; });
}
