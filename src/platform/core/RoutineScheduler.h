// Steps every running routine in the frame phase its wait belongs to.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Routine.h"

struct Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; returns 0 when it already ended.
    uint64_t Start(Routine routine, const void* owner);
    void Stop(uint64_t id);
    void StopAllOf(const void* owner);
    bool IsRunning(uint64_t id) const { return _byId.count(id) != 0; }

    // Phases of a frame.
    void ResumeFixedStep();
    void ResumeFrame();

    size_t Count() const { return _byId.size(); }
    const Time& GetTime() const { return _time; }
    int64_t FixedStepCount() const { return _fixedSteps; }
    void CountFixedStep() { ++_fixedSteps; }

private:
    bool IsDue(const RoutineState& s, bool fixedPhase) const;
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    void Sweep();

    const Time& _time;
    std::vector<std::unique_ptr<RoutineState>> _routines;
    std::unordered_map<uint64_t, RoutineState*> _byId;
    uint64_t _nextId = 0;
    int64_t _fixedSteps = 0;
    bool _needsSweep = false;
};
