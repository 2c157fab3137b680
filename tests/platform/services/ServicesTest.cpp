// The stand-in services together, as the boot uses them: terms, SDK start, a rewarded ad, and
// the files they keep in the data folder.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/store/TempFolder.h"

TEST(Services, StandInsRunTheBootAndARewardedAd) {
    TempFolder folder;
    FixedClock clock(DateTime::FromUnixSeconds(1700000000));
    ServiceSettings settings;
    settings.publisher.sdkKey = "key";
    settings.publisher.rewardedUnitId = "rewarded";
    settings.publisher.acceptTermsAutomatically = true;
    settings.ads.loadLatencySeconds = 0.2;
    settings.ads.rewardedSeconds = 1;
    settings.applicationVersion = "0.1.0";
    Services services = Services::StandIns(settings, folder.Path(), clock);

    bool sdkReady = false;
    // Added before the terms dialog, since accepting starts the SDK and the event could otherwise
    // be missed.
    services.ads->OnInitialized.AddListener([&](ConsentDialogState) { sdkReady = true; });
    services.ads->OnRevenuePaid.AddListener([&](const AdInfo& ad) {
        services.impressions->ReportEvent("ad_impression",
                                          {{"adUnitIdentifier", ad.unitId}, {"value", ad.revenue}});
    });
    services.publisher->ShowTermsDialog();
    // The terms are accepted automatically, so an update without any time passing is enough to
    // finish the start.
    services.Update(0);
    EXPECT_TRUE(sdkReady);
    // Three frames make 0.3 s, past the load latency of 0.2 s.
    for (int frame = 0; frame < 3; ++frame) services.Update(0.1);
    ASSERT_TRUE(services.publisher->IsRewardedReady());

    std::optional<bool> rewarded;
    EXPECT_EQ(services.publisher->ShowRewarded("reward_bonus", [&](bool r) { rewarded = r; }),
              RewardedShowResult::OK);
    // Eleven frames make 1.1 s; the extra one keeps rounding of 0.1 from ending just short of the
    // ad's 1 s.
    for (int frame = 0; frame < 11; ++frame) services.Update(0.1);
    EXPECT_EQ(rewarded, true);

    // The impression may still be buffered, so it is flushed before the file is read.
    services.impressions->Flush();
    EXPECT_NE(TempFolder::Read(folder / "analytics.jsonl").find("\"impressions\""),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "publisher.json"));
    EXPECT_EQ(services.device->ApplicationVersion(), "0.1.0");
}
