// The store's in-app review flow and the game's store page.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// What a prepared review flow needs to launch; valid for one launch.
struct ReviewInfo {
    int64_t token = 0;
};

class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    // Prepares a review flow; `done` gets its information, or nothing when the store refused.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    // Shows the review flow; `done` says whether it ran without error.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool ok)> done) = 0;
    virtual void OpenStorePage() = 0;

    // The store answers asynchronously: answers are delivered from here.
    virtual void Update(double realSeconds) = 0;
};
