// The store review stand-in answers from the next update, and a flow launches once.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/StandInDevice.h"
#include "platform/services/StandInStoreReview.h"

TEST(StandInStoreReview, PreparesAndLaunchesAReviewFlowOnce) {
    StandInDevice device("1.0");
    StandInStoreReview review({true, "https://store.example/borderfall"}, device);
    std::optional<ReviewInfo> info;
    bool answered = false;
    review.RequestReviewFlow([&](std::optional<ReviewInfo> i) {
        info = i;
        answered = true;
    });
    EXPECT_FALSE(answered) << "the store answers later";
    review.Update(0);
    ASSERT_TRUE(info.has_value());

    std::vector<bool> launches;
    review.LaunchReviewFlow(*info, [&](bool ok) { launches.push_back(ok); });
    // Uses the same flow again before any update; both callbacks still come, in order, and the
    // second one reports failure.
    review.LaunchReviewFlow(*info, [&](bool ok) { launches.push_back(ok); });
    review.Update(0);
    EXPECT_EQ(launches, (std::vector<bool>{true, false}));

    review.OpenStorePage();
    EXPECT_EQ(device.LastOpenedAddress(), "https://store.example/borderfall");
}

TEST(StandInStoreReview, AStoreWithoutReviewsGivesNoFlow) {
    StandInDevice device("1.0");
    StandInStoreReview review({false, ""}, device);
    bool answered = false;
    review.RequestReviewFlow([&](std::optional<ReviewInfo> i) {
        answered = true;
        // The callback comes even without a flow, so a caller waiting for it is not left hanging.
        EXPECT_FALSE(i.has_value());
    });
    review.Update(0);
    EXPECT_TRUE(answered);
    Log::Clear();
    // The page address is empty here, so this must log an error.
    review.OpenStorePage();
    EXPECT_TRUE(Log::Contains("No store page address", LogLevel::Error));
}
