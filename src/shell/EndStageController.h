// The way back from a battle's end screen: fades the screen, lets every AI country take its turn
// on the world map behind the turn's display, then reloads the world map. Interstitials are asked
// for at most once per spacing interval since the last ad.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Animator;
class SceneObject;

class EndStageController final : public Component {
public:
    static constexpr const char* c_worldMapScene = "Regions";
    static constexpr const char* c_fadeTrigger = "Fade";
    static constexpr const char* c_backFromBattlePlacement = "back_from_battle";
    static constexpr const char* c_endLevelPlacement = "end_level_interstitial";

    static inline Ref<EndStageController> Instance;

    // Set in the scene: the fader, and the world AI turn the way back waits for.
    Ref<Animator> _fader;
    std::function<Routine()> WorldTurn;
    // Shown while the AI countries move, until the map is back.
    Ref<SceneObject> _turnDisplay;

    // The end screen's buttons.
    void RestartGame();
    void RestartGameWithAD();
    void LoadMenu();
    // RestartGame on the instance.
    static void RestartGameCall();

    bool IsReturning() const { return IsRoutineRunning(_delayedLoad); }
    // Seconds since the last ad above which an interstitial is asked for; designer data.
    int InterstitialSpacingSeconds() const { return _interstitialSpacingSeconds; }

private:
    void Awake() override;
    void Fade();
    void RequestSpacedInterstitial(const std::string& placement);
    void StartDelayedLoad();
    Routine DelayedLoad();

    RoutineHandle _delayedLoad;
    int _interstitialSpacingSeconds = 0;
};
