/*
 * Registers a callback that describes the battle as JSON each time the state dump asks for it. The
 * manager's win and lose events set the outcome text, while nodes, area and units in flight are
 * read at the moment of the dump. The section is removed when the component is destroyed.
 */
#include "battle/BattleDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "battle/Unit.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

namespace {
using nlohmann::json;

// A world point in the scripts' frame: reference pixels from the screen's top left.
json ScriptPoint(const Camera& camera, const Screen& screen, Vector2 world) {
    const Vector3 pixel = camera.WorldToScreenPoint(world);
    const Vector2 reference = Canvas::c_referenceSize;
    // Both axes are scaled to the reference size, and y is also flipped because pixels count up
    // from the bottom. With a reference height of 2000 and a screen 1000 high, pixel y 250 scales
    // to 500 and is written as 1500.
    return {{"x", std::lround(pixel.x * reference.x / float(screen.width))},
            {"y", std::lround(reference.y - pixel.y * reference.y / float(screen.height))}};
}

json NodeEntry(const Node& node, const Camera* camera, const Screen& screen) {
    json entry = {{"name", node.GetObject().Name()},
                  {"fraction", node.Fraction()},
                  {"units", node.UnitCount()},
                  {"maxUnit", node.MaxUnit()}};
    // Without a main camera the entry has no "script" key at all, so a reader must not count on
    // it.
    if (camera) entry["script"] = ScriptPoint(*camera, screen, node.WorldPosition());
    return entry;
}
}  // namespace

void BattleDump::Start() {
    if (!_manager) return;
    _manager->OnWinEvent.AddListener([this] { _outcome = "win"; });
    _manager->OnLoseEvent.AddListener([this] { _outcome = "lose"; });
    // The callback is kept after Start returns, so it holds a Ref it can test instead of a bare
    // pointer to this component.
    Ref<BattleDump> self = this;
    GetEngine().GetStateDump().AddSection(c_section, [self]() -> json {
        // The section reads as JSON null when the component or its manager is gone.
        if (!self || !self->_manager) return nullptr;
        const Tamber::Balance::GameManager& manager = *self->_manager;
        Engine& engine = self->GetEngine();
        const Camera* camera = Camera::Main(engine);
        json nodes = json::array();
        for (const Ref<Node>& node : manager.Nodes)
            if (node) nodes.push_back(NodeEntry(*node, camera, engine.GetScreen()));
        const auto* area = Tamber::Balance::GameManager::CurrentRegion.Get();
        return {{"level", Level::Current()},
                {"area", area ? json(area->GetObject().Name()) : json(nullptr)},
                {"outcome", self->_outcome},
                {"unitsInFlight", engine.GetScene().FindObjectsOfType<Unit>().size()},
                {"nodes", std::move(nodes)}};
    });
}

void BattleDump::OnDestroy() {
    GetEngine().GetStateDump().RemoveSection(c_section);
}
