#include "platform/services/Services.h"

#include "platform/core/GameError.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/StandInDevice.h"
#include "platform/services/StandInHaptics.h"

// The failure paths of the ads played on demand: "ad.policy nofill" and the game's ad buttons go
// dark, a request closes without reward.
void Services::AddStandInCommands() {
    if (!standInAds) return;
    StandInAdMediation& ads = *standInAds;
    // The callback keeps this and a reference to the ads, so moving the Services afterwards would
    // leave it printing to the old object's console.
    console.AddTextCommand("ad.policy", "Stand-in ads: watch, skip, nofill or unavailable",
                           [this, &ads](const std::string& name) {
                               const auto policy = StandInAdMediation::PolicyNamed(name);
                               // DebugConsole::Run catches this and prints it as a failed command;
                               // the policy stays as it was.
                               if (!policy) throw GameError("No ad policy named \"" + name + "\"");
                               ads.SetPolicy(*policy);
                               console.Print("Stand-in ads: " + name);
                           });
}

Services Services::StandIns(const ServiceSettings& settings,
                            const std::filesystem::path& dataFolder, const Clock& clock) {
    Services s;
    s.device = std::make_unique<StandInDevice>(settings.applicationVersion, settings.debugBuild);
    const auto analyticsFile = dataFolder / FileAnalytics::DefaultFileName;
    // Both sinks append to one file; the service name tells their lines apart.
    s.analytics = std::make_unique<FileAnalytics>(analyticsFile, "analytics", clock);
    s.impressions = std::make_unique<FileAnalytics>(analyticsFile, "impressions", clock);
    auto ads = std::make_unique<StandInAdMediation>(settings.ads);
    // Taken before the move empties the local pointer. The object itself stays put on the heap, so
    // this pointer, like the references given to the publisher, survives returning s.
    s.standInAds = ads.get();
    s.ads = std::move(ads);
    s.publisher =
        std::make_unique<StandInPublisherKit>(settings.publisher, *s.ads, *s.analytics,
                                              dataFolder / StandInPublisherKit::DefaultFileName);
    auto notifications =
        std::make_unique<StandInNotifications>(dataFolder / StandInNotifications::DefaultFileName);
    s.standInNotifications = notifications.get();
    s.notifications = std::move(notifications);
    s.storeReview = std::make_unique<StandInStoreReview>(settings.review, *s.device);
    s.haptics = std::make_unique<StandInHaptics>();
    return s;
}

// Ads, publisher and storeReview must be set, as StandIns does; a default Services holds null
// pointers.
void Services::Update(double realSeconds) {
    ads->Update(realSeconds);
    publisher->Update(realSeconds);
    storeReview->Update(realSeconds);
}
