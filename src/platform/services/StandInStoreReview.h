// The stand-in store review: prepares and "shows" the review flow one update after it is asked,
// with a configurable answer, and opens the store page through the device.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/IDevice.h"
#include "platform/services/IStoreReview.h"

struct StandInReviewSettings {
    bool reviewAvailable = true;  // whether the store prepares review flows
    std::string storePageAddress;
};

class StandInStoreReview final : public IStoreReview {
public:
    StandInStoreReview(StandInReviewSettings settings, IDevice& device)
        : _settings(std::move(settings)), _device(device) {}

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool ok)> done) override;
    void OpenStorePage() override;
    void Update(double realSeconds) override;

private:
    StandInReviewSettings _settings;
    IDevice& _device;
    std::vector<std::function<void()>> _answers;  // delivered at the next Update
    std::set<int64_t> _preparedTokens;
    int64_t _nextToken = 1;
};
