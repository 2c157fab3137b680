// The world map's camera in a bare scene: the main camera with its move controller, stepped one
// physics step per frame; the game state on the map; a finger fed through the engine's input in
// screen pixels. The scene is unloaded and the map-start event emptied afterwards.
#pragma once

#include <functional>

#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/model/GameStateManager.h"

class CameraFixture : public EngineFixture {
protected:
    static constexpr Vector2 kCentre{540, 960};
    static constexpr float kStep = 0.02f;

    CameraFixture() {
        // Globals of the game, as a fresh process has them after its first move.
        CameraToRegion::IsAllowFOV = true;
        CameraToRegion::IsCameraZoom = false;
        CameraZoom::ZoomMul = 1;
        engine.GetTime().targetFrameRate = 50;  // one physics step a frame
        scene().CreateObject("Game State").AddComponent<GameStateManager>();
        GameStateManager::SetState(GameState::Region);
        SceneObject& object = scene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->orthographicSize = 5;
        mover = &object.AddComponent<CameraToRegion>();
    }
    // The scene goes as a scene load takes it, so the globals of a running move or drag end too.
    ~CameraFixture() override {
        scene().Unload();
        RegionFractionsSystem::OnRegionsStart.RemoveAll();
    }

    Vector3 CameraPosition() const { return camera->GetTransform().Position(); }
    void PlaceCamera(Vector3 p) { camera->GetTransform().SetPosition(p); }

    // Simulated seconds until `done` holds, checked after every frame; -1 past `limit`.
    double SecondsUntil(const std::function<bool()>& done, double limit = 10) {
        const double start = engine.GetTime().time;
        while (!done()) {
            if (engine.GetTime().time - start > limit) return -1;
            Frames(1);
        }
        return engine.GetTime().time - start;
    }

    void Finger(TouchPhase phase, Vector2 at) {
        engine.GetInput().FeedTouch(0, phase, at.x, at.y);
        Frames(1);
    }
    // Puts a finger down at the centre, moves it by `step` pixels in each of `frames` frames and
    // lifts it.
    void DragBy(Vector2 step, int frames = 1) {
        Vector2 at = kCentre;
        Finger(TouchPhase::Began, at);
        for (int i = 0; i < frames; ++i) Finger(TouchPhase::Moved, at += step);
        Finger(TouchPhase::Ended, at);
    }

    Camera* camera = nullptr;
    CameraToRegion* mover = nullptr;
};
