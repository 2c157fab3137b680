/*
 * Turns each invaded point into a map mark under this object and an edge marker under
 * InvaderUIPanel, at once in the Region state and otherwise through a queue of deferred spawns
 * that Activate drains. CleanNotifs destroys all children of both parents, so anything else
 * parented there goes too.
 */
#include "worldmap/GameNotification.h"

#include "battle/GameManager.h"
#include "platform/core/SceneObject.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/GameStateManager.h"

void GameNotification::Start() {
    if (const auto& manager = Tamber::Balance::GameManager::Instance)
        manager->OnBattleStartEvent.AddListener([self = Ref<GameNotification>(this)] {
            // The event may fire after this component is gone, so the listener tests its Ref
            // first.
            if (self) self->CleanNotifs();
        });
}

void GameNotification::SetNotifInvadePlayerProvince(Vector3 point) {
    if (GameStateManager::CurrentGameState() == GameState::Region) {
        Spawn(point);
        return;
    }
    // Capturing the bare this is enough here, because the queue is a member and its entries die
    // with the component.
    actionQueue.push_back([this, point] { Spawn(point); });
}

void GameNotification::Activate() {
    while (!actionQueue.empty()) {
        const std::function<void()> spawn = std::move(actionQueue.front());
        actionQueue.pop_front();
        spawn();
    }
}

void GameNotification::Spawn(Vector3 point) {
    Scene& scene = GetObject().GetScene();
    if (_mapMarkTemplate) {
        SceneObject& mark = scene.Instantiate(_mapMarkTemplate, point, &GetObject());
        mark.GetTransform().SetAngle(0);
        if (_scaleSystem) _scaleSystem->AddScalable(mark);
    }
    if (_edgeMarkerTemplate) scene.Instantiate(_edgeMarkerTemplate, point, InvaderUIPanel.Get());
}

void GameNotification::CleanNotifs() {
    DestroyChildren(GetObject());
    if (InvaderUIPanel) DestroyChildren(*InvaderUIPanel);
}

void GameNotification::DestroyChildren(SceneObject& parent) {
    const auto& children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        parent.GetScene().Destroy(**child);
}
