/*
 * Sorts the keys once at construction so that Evaluate can find a time's two neighbours by binary
 * search.
 */
#include "platform/core/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear01() {
    return AnimationCurve({{0, 0}, {1, 1}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The first key later than `time`; the two checks above guarantee that it exists and has a key
    // before it.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    return a.value + (b.value - a.value) * (time - a.time) / span;
}
