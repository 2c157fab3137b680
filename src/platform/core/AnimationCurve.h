// A value over time given by keys, straight between neighbouring keys and held flat before the
// first key and after the last: how a designer shapes a panel's fade.
#pragma once

#include <vector>

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);
    // From 0 at time 0 to 1 at time 1.
    static AnimationCurve Linear01();

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;  // by time
};
