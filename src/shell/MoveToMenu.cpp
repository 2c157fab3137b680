#include "shell/MoveToMenu.h"

#include "ads/AdsWork.h"
#include "analytics/DayEventHelper.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SaveStore.h"
#include "shell/FancyLoad.h"
#include "worldmap/model/WorldMapKeys.h"

using DrovaneGames::DrovaneAds::AdsWork;

void MoveToMenu::Start() {
    Services& services = GetEngine().GetServices();
    _subscriptions.Listen(services.publisher->OnTermsAccepted, [this] { AcceptTerms(); });
    _subscriptions.Listen(services.ads->OnInitialized,
                          [this](ConsentDialogState) { _sdkReady = true; });
    // An acceptance remembered from an earlier run arrives at once, so the listeners come first.
    services.publisher->ShowTermsDialog();
    // Analytics are ready from the start, so the day report needs no wait.
    if (_dayEvent) _dayEvent->LogTime();
    StartRoutine(Menu());
}

void MoveToMenu::AcceptTerms() {
    if (_adsWork) _adsWork->Init();
    _termsAccept = true;
}

bool MoveToMenu::ReadyToLeave() const {
    return _dayEvent && _dayEvent->DayReportDone() && _sdkReady && AdsWork::Manager;
}

Routine MoveToMenu::Menu() {
    co_await Wait::Until([this] { return ReadyToLeave(); });
    FancyLoad::LoadScene(GetEngine(), GetNextSceneName());
}

std::string MoveToMenu::GetNextSceneName() {
    SaveStore& saves = GetEngine().Saves();
    if (saves.LoadBool(c_fracSelectedKey)) return c_worldMapScene;
    if (saves.LoadBool(WorldMapKeys::TutorEnd)) return c_worldMapScene;
    return c_selectionScene;
}
