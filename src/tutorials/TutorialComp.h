// The base of the world map's step tutorials: each runs on one level only, once (unless it says
// otherwise), under a key that no other tutorial active at the same time may hold. It owns what
// the steps share: the panel with the instruction, the arrow that follows a point of the map and
// the camera moves that bring that point on screen.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class LazyEvent;
class RectTransform;
class SceneObject;
class Text;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class TutorialComp : public Component {
public:
    // A scene unloaded without its objects being destroyed one by one still frees the key.
    ~TutorialComp() override { ReleaseKey(); }

    // The target bobs this far down and back, every this many seconds.
    static constexpr Vector3 c_bobOffset{0, -0.1f, 0};
    static constexpr float c_bobSeconds = 0.5f;
    // A step's point stands this far below its target.
    static constexpr float c_pointDrop = 0.05f;
    // The canvas the arrow moves on, in reference pixels; the arrow closes in at this rate.
    static constexpr Vector2 c_canvasSize{1080, 1920};
    static constexpr float c_arrowFollowRate = 8;
    // The camera moves of the steps: the nearest zoom, at this progress per second.
    static constexpr float c_cameraSize = 1;
    static constexpr float c_cameraSpeed = 0.3f;

    // Set in the scene.
    int ShowOnLevel = 0;
    std::string _uniqueTutorialKey = "Tutorial1";
    LazyEvent* _onMapStart = nullptr;  // the map's ready event, which activates the tutorial
    Ref<SceneObject> _panel;
    Ref<RectTransform> _arrow;
    Ref<Text> _text;
    Ref<SceneObject> _uiArrowHelp;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _neiborSystem;
    float MaxOffsetX = 0.5f;
    float MaxOffsetY = 0.5f;

    // False, with an error logged, when another tutorial holds the key already.
    bool CheckKey(const std::string& key);
    bool TutorialAlreadyPassed(const std::string& key) const;
    void MarkTutorialAsPassed();
    // Runs when the map is ready, on the tutorial's level only.
    virtual void Activate() {}

    static int Levels();
    // The stored flag of a passed tutorial.
    static std::string PassedKey(const std::string& key);
    // The point the steps aim at, on the map; the arrow's place on the canvas.
    Vector3 PointRaw() const { return _pointRaw; }
    bool KeyIsValid() const { return _keyIsValid; }
    // A step of the tutorial is on screen.
    bool PanelShown() const;

protected:
    void Awake() override;
    void OnDisable() override;

    // Moves the arrow towards where the point is seen, held inside the allowed offsets.
    void ArrowToPoint();
    // The endless bobbing of the point around its target.
    Routine ChangePosInSec(Vector3 delta, float sec);
    void StartBobbing();
    // The point of a step: the target moved a little down.
    void AimAt(Vector3 target);
    // The first attack target's marker, where "attack" steps point; the point stays when the map
    // offers none.
    void AimAtFirstMarker();
    // Stops any camera move and starts one to the point; `arrived` runs when it ends.
    void CameraToPoint(std::function<void()> arrived = {});
    void ShowArrow(bool show);
    void Say(const std::string& text);
    // Reports the step to the analytics under the tutorial's event.
    static void ReportStage(const char* eventName, int stage);

    Vector3 _pointOnCamera, _pointRaw, _point;

private:
    void ReleaseKey();

    // Keys of the tutorials registered now, for the whole run of the game.
    static inline std::set<std::string> _allKeysChecker;
    bool _keyIsValid = false;
    bool _keyHeld = false;
    RoutineHandle _bobbing;
};
