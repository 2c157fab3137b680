/*
 * Builds a ring of line renderers and hands them out in turn, with the enabled flag as the in-use
 * mark. The static calls go through Instance; the ring is built by Start or by an earlier request
 * for a line, whichever comes first.
 */
#include "battle/ArrowPool.h"

#include <algorithm>

#include "platform/core/GameError.h"
#include "platform/render/LineRenderer.h"

void ArrowPool::Start() {
    if (_arrows.empty()) MakeLines();
}

LineRenderer& ArrowPool::GetLine() {
    if (!Instance) throw GameError("No arrow pool in the scene");
    return Instance->NextLine();
}

void ArrowPool::Clean() {
    if (Instance) Instance->HideAll();
}

void ArrowPool::MakeLines() {
    // A ring of at least one line, so the ring walk is always defined.
    _arrowCount = std::max(1, _arrowCount);
    Scene& scene = GetObject().GetScene();
    for (int i = 0; i < _arrowCount; ++i) {
        LineRenderer* line =
            scene.Instantiate(_lineTemplate, &GetObject()).GetComponent<LineRenderer>();
        if (!line) throw GameError("The line template makes no LineRenderer");
        line->SetEnabled(false);
        _arrows.emplace_back(line);
    }
}

LineRenderer& ArrowPool::NextLine() {
    if (_arrows.empty()) MakeLines();
    // The last index starts at 0, so with 40 lines the first call gives index 1 and the fortieth
    // gives index 0.
    const int index = (_lastCall + 1) % _arrowCount;
    _lastCall = index;
    LineRenderer* line = _arrows[size_t(index)].Get();
    if (!line || line->Enabled()) throw GameError("Out of Lines");
    line->SetEnabled(true);
    return *line;
}

// The ring position is kept, so the next request goes on from the last line handed out.
void ArrowPool::HideAll() {
    for (const Ref<LineRenderer>& line : _arrows)
        if (line) line->SetEnabled(false);
}
