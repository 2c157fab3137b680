// The rate-the-game window: after a won battle it asks a seasoned player, at most once every few
// days, how they like the game, and sends a good rating on to the store's in-app review. The
// last window started is the live one the rest of the game reaches; a window that is gone reads
// as none.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/services/IStoreReview.h"

class SceneObject;

class RateUsWindow final : public Component {
public:
    static constexpr const char* c_ratedKey = "PlayerAlreadyRatedApp";
    static constexpr const char* c_lastShowKey = "LastShowRateUsTime";
    static constexpr const char* c_movedToStoreKey = "RateUs";

    // Set in the scene.
    Ref<SceneObject> _view;  // the in-game window
    int _minLevel = 4;
    double _daysBetweenShows = 3;

    // Asks the live window to open if its conditions hold; nothing happens without one.
    static void Active();
    static Ref<RateUsWindow> Live() { return _live; }
    // The window of the running scene, set as it starts; a battle played again in an engine of
    // its own sets it aside, so its win asks the player for nothing.
    static inline Ref<RateUsWindow> _live;

    void TryOpenInGameView(bool ignoreConditions);
    void OpenStoreView();
    void MoveToStore();
    void DirectlyOpen();
    void SetLastShowRateUsTime();
    void DisableRateUsForThisPlayer();
    void SendRateUsData(int score);

    bool PlayerAlreadyRated();
    bool ReviewPrepared() const { return _reviewInfo.has_value(); }

private:
    void Start() override;
    bool ConditionsHold();
    // Asks the store for a review flow; a forced preparation that fails opens the store page.
    void PrepareReview(bool forced);
    Routine LaunchReview();
    IStoreReview& Store();

    std::optional<ReviewInfo> _reviewInfo;
    int _preparation = 0;  // the answer still awaited; earlier ones are stale
    bool _preparing = false;
};
