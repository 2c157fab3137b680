// The aiming lines of the battle input: a fixed ring of hidden lines handed out in turn. A line
// is in use while its renderer is enabled.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class LineRenderer;

class ArrowPool final : public Component {
public:
    static inline Ref<ArrowPool> Instance;

    // Set in the scene.
    ObjectTemplate _lineTemplate;
    int _arrowCount = 40;

    // The next line of the ring, shown. Throws GameError "Out of Lines" when it is still in use.
    static LineRenderer& GetLine();
    // Hides every line.
    static void Clean();

    void Awake() override { Instance = this; }
    void Start() override;

private:
    void MakeLines();
    LineRenderer& NextLine();
    void HideAll();

    std::vector<Ref<LineRenderer>> _arrows;
    int _lastCall = 0;
};
