/*
 * Decides when the window may show and runs the store's review flow behind it. Start makes this
 * window the live one and prepares a review ahead, so that OpenStoreView can usually launch
 * without waiting. The store answers through callbacks that may outlive the window, so each holds
 * a Ref and checks it before touching a member. A launch that succeeds marks the player as rated;
 * one that fails opens the store page instead.
 */
#include "services/RateUsWindow.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/Level.h"

namespace {
constexpr double c_secondsPerDay = 86400;
// Before any answer the window counts as last shown at the stores' earliest date.
const DateTime c_neverShown = DateTime::FromUnixSeconds(DateTime::c_earliestStored);
}  // namespace

void RateUsWindow::Active() {
    if (_live) _live->TryOpenInGameView(false);
}

void RateUsWindow::Start() {
    _live = this;
    PrepareReview(false);
}

// Does not record the showing: the days between shows count from the last call of
// SetLastShowRateUsTime.
void RateUsWindow::TryOpenInGameView(bool ignoreConditions) {
    if (!ignoreConditions && !ConditionsHold()) return;
    if (_view) _view->SetActive(true);
}

bool RateUsWindow::ConditionsHold() {
    if (PlayerAlreadyRated() || Level::Current() < _minLevel) return false;
    const DateTime last = GetEngine().Saves().LoadDateTime(c_lastShowKey, c_neverShown);
    // Parts of a day count: with a gap of 3 days, 71 hours give about 2.96 and are refused, 72
    // hours pass.
    const double days = GetEngine().GetClock().Now().SecondsSince(last) / c_secondsPerDay;
    return days >= _daysBetweenShows;
}

bool RateUsWindow::PlayerAlreadyRated() {
    return GetEngine().Saves().LoadBool(c_ratedKey, false);
}

void RateUsWindow::PrepareReview(bool forced) {
    const int preparation = ++_preparation;
    // Set before the request, so that an answer given during the call itself clears it for good.
    _preparing = true;
    const Ref<RateUsWindow> self = this;
    Store().RequestReviewFlow([self, preparation, forced](std::optional<ReviewInfo> info) {
        // If request 1 answers after request 2 has begun, 1 differs from 2 and the answer is
        // dropped, leaving _preparing set for the newer one.
        if (!self || preparation != self->_preparation) return;
        self->_preparing = false;
        self->_reviewInfo = info;
        if (!info && forced) self->DirectlyOpen();
    });
}

void RateUsWindow::OpenStoreView() {
    StartRoutine(LaunchReview());
}

Routine RateUsWindow::LaunchReview() {
    if (!_reviewInfo) {
        PrepareReview(true);
        // Ends on a refusal as well as on success, since the current answer clears the flag either
        // way.
        co_await Wait::Until([this] { return !_preparing; });
        // A refused preparation has opened the store page itself.
        if (!_reviewInfo) co_return;
    }
    const Ref<RateUsWindow> self = this;
    Store().LaunchReviewFlow(*_reviewInfo, [self](bool ok) {
        if (!self) return;
        // Review info serves one launch, whatever its result; the next OpenStoreView prepares
        // another.
        self->_reviewInfo.reset();
        if (!ok)
            self->DirectlyOpen();
        else
            self->DisableRateUsForThisPlayer();
    });
}

void RateUsWindow::MoveToStore() {
    GetEngine().GetServices().analytics->Flush();
    GetEngine().Prefs().SetInt(c_movedToStoreKey, 1);
    DirectlyOpen();
    Log::Warning("Link only for android");
}

void RateUsWindow::DirectlyOpen() {
    Store().OpenStorePage();
}

void RateUsWindow::SetLastShowRateUsTime() {
    GetEngine().Saves().SaveDateTime(c_lastShowKey, GetEngine().GetClock().Now());
}

void RateUsWindow::DisableRateUsForThisPlayer() {
    GetEngine().Saves().SaveBool(c_ratedKey, true);
}

void RateUsWindow::SendRateUsData(int score) {
    GetEngine().GetServices().analytics->ReportEvent(
        "rate_us", {{"show_reason", std::string("new_player")}, {"rate_result", score}});
}

IStoreReview& RateUsWindow::Store() {
    return *GetEngine().GetServices().storeReview;
}
