// Cooperative routines: C++20 coroutines owned by a component and stepped by the engine.
//
//   Routine Production() {
//       co_await Wait::Seconds(2);
//       for (;;) { Grow(); co_await Wait::Seconds(period); }
//   }
//
// A routine started with Component::StartRoutine runs at once up to its first wait. Awaiting
// another Routine runs it as a nested step and resumes when it ends. Stopping a routine (or
// deactivating or destroying its owner) destroys its frames. Keep anything a save or another
// object needs in fields of the owner, never only in a routine's locals.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

class RoutineScheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    // Awaiting a routine runs it inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) {
            child.promise().state = parent.promise().state;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    NestedAwaiter operator co_await() & { return {_h}; }
    NestedAwaiter operator co_await() && { return {_h}; }

    // Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(_h, {}); }

private:
    explicit Routine(Handle h) : _h(h) {}
    void Destroy() {
        if (_h) _h.destroy();
        _h = {};
    }
    Handle _h;
};

// What a suspended routine waits for.
enum class WaitKind { None, Seconds, RealSeconds, Frame, FixedStep, Until };

struct RoutineState {
    Routine::Handle top;           // owned: destroying it destroys the nested frames too
    std::coroutine_handle<> leaf;  // the innermost frame to resume
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t setOnFrame = 0;
    int64_t setOnFixedStep = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// A move-only ticket for a started routine; stopping through it is safe after the routine ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint64_t id) : _id(id) {}
    RoutineHandle(RoutineHandle&& o) noexcept : _id(std::exchange(o._id, 0)) {}
    RoutineHandle& operator=(RoutineHandle&& o) noexcept {
        _id = std::exchange(o._id, 0);
        return *this;
    }
    RoutineHandle(const RoutineHandle&) = delete;
    RoutineHandle& operator=(const RoutineHandle&) = delete;

    uint64_t Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    void Clear() { _id = 0; }

private:
    uint64_t _id = 0;
};

namespace Wait {
namespace detail {
// Records what the innermost frame waits for; the scheduler resumes it in the matching phase.
struct Suspend {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;

    // A condition that already holds does not wait at all.
    bool await_ready() const { return kind == WaitKind::Until && predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Game time: scaled by the time scale.
inline detail::Suspend Seconds(double s) { return {WaitKind::Seconds, s, {}}; }
// Real time: ignores the time scale.
inline detail::Suspend RealSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
// The next frame, after Update.
inline detail::Suspend Frame() { return {WaitKind::Frame, 0, {}}; }
// The next physics step, after the bodies moved.
inline detail::Suspend FixedStep() { return {WaitKind::FixedStep, 0, {}}; }
// The first frame on which the predicate holds (checked once a frame, after Update).
inline detail::Suspend Until(std::function<bool()> predicate) {
    return {WaitKind::Until, 0, std::move(predicate)};
}
}  // namespace Wait
