// The game's one random generator. Every random choice goes through it, so a seed replays a run.
// Our own mapping from the generator's bits keeps runs identical across standard libraries.
#pragma once

#include <cstdint>
#include <random>
#include <string>

class Random {
public:
    explicit Random(uint32_t seed = 1) : _gen(seed) {}
    void Seed(uint32_t seed) { _gen.seed(seed); }
    // The generator's whole state as text, and back: a recorded run restarts from the very draw
    // it was at. SetState leaves the generator as it was and says false for text that is no state.
    std::string State() const;
    bool SetState(const std::string& state);

    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // A float in [0, 1], both ends included.
    float Value() { return float(double(_gen()) / 4294967295.0); }

private:
    std::mt19937 _gen;
};
