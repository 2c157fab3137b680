// The invasion notices: where the AI took provinces of the player, a mark on the map and an edge
// marker pointing at it. Notices raised while a menu covers the map wait until the map is shown;
// every notice goes when a battle starts.
#pragma once

#include <deque>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class ScaleRegionBallsSystem;
class SceneObject;

class GameNotification final : public Component {
public:
    static inline Ref<GameNotification> Insatance;

    // Set in the scene.
    ObjectTemplate _mapMarkTemplate;     // the mark placed on the map
    ObjectTemplate _edgeMarkerTemplate;  // a MapTagInvader
    Ref<SceneObject> InvaderUIPanel;     // parent of the edge markers
    Ref<ScaleRegionBallsSystem> _scaleSystem;

    // A province of the player at `point` was invaded: shown now on the map, else queued.
    void SetNotifInvadePlayerProvince(Vector3 point);
    // Shows the queued notices in the order they came.
    void Activate();
    // Removes every notice, the newest first.
    void CleanNotifs();

    void Awake() override { Insatance = this; }

private:
    void Start() override;
    void Spawn(Vector3 point);
    static void DestroyChildren(SceneObject& parent);

    std::deque<std::function<void()>> actionQueue;
};
