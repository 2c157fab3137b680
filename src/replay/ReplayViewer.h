// "Watch again" on a battle's end screen: the battle just played plays back in the window from
// its record, at the speeds of the designer data, until the player leaves it (its Back button or
// Escape) for the end screen, which then goes on as before. The replay runs in an engine of its
// own, with a throw-away data folder and its own set of the battle's globals: nothing the player
// keeps is written, and the campaign's world, wallet, level and battle result stay as they are.
// While it plays, the scene's other canvases give way to the replay's controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BattleRecorder;
class BattleReplayer;
class Canvas;
class Engine;
class InnerEngineView;
class SceneObject;
class Text;

class ReplayViewer final : public Component {
public:
    // The object names of the end screen's button and of the replay's controls.
    static constexpr const char* c_watchButton = "Watch again";
    static constexpr const char* c_speedButton = "ReplaySpeed";
    static constexpr const char* c_backButton = "ReplayBack";

    // Set in the scene: the recorder of the scene's battles; how a battle scene is built in the
    // replay's engine, its replayer ready to start; the controls shown while the replay plays,
    // the speed's label and the line shown once the replay is over; the speeds the toggle steps
    // through, the first one at the start.
    Ref<BattleRecorder> _recorder;
    std::function<std::unique_ptr<BattleReplayer>(Engine&)> BuildBattle;
    Ref<SceneObject> _controls;
    Ref<Text> _speedText;
    Ref<SceneObject> _overLine;
    std::vector<int> Speeds{1};

    ReplayViewer();
    ~ReplayViewer() override;

    // A battle of the scene has ended and its record is whole.
    bool CanWatch() const;
    bool Watching() const { return bool(_playback); }
    // The replay has reached its last frame (or where it went apart from the record).
    bool Over() const;
    int Speed() const;
    // The recorded frames played so far.
    int64_t FramesPlayed() const;

    // The controls' buttons.
    void Watch();
    void ToggleSpeed();
    void Leave();

private:
    struct Playback;

    void Update() override;
    void OnDestroy() override;
    // Runs the replay's frames that fit in `seconds` of its own time.
    void Advance(double seconds);
    void Finish();
    void ShowSpeed();
    void HideOtherCanvases();
    void ShowOtherCanvases();

    std::unique_ptr<Playback> _playback;
    size_t _speedIndex = 0;
    std::vector<Ref<Canvas>> _hidden;
};
