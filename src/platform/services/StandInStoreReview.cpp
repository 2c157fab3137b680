/*
 * Queues the answers to review requests and launches and delivers them from Update, so no callback
 * runs inside the call that asked. A launch succeeds only with a token that an earlier request
 * prepared.
 */
#include "platform/services/StandInStoreReview.h"

#include "platform/core/Log.h"

void StandInStoreReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
    std::optional<ReviewInfo> info;
    if (_settings.reviewAvailable) {
        info = ReviewInfo{_nextToken++};
        _preparedTokens.insert(info->token);
    }
    _answers.push_back([done = std::move(done), info] {
        if (done) done(info);
    });
}

void StandInStoreReview::LaunchReviewFlow(const ReviewInfo& info,
                                          std::function<void(bool ok)> done) {
    // Erasing makes a token good for one launch; a second launch with the same info answers false.
    const bool ok = _preparedTokens.erase(info.token) > 0;
    if (ok) Log::Info("Store review flow shown");
    _answers.push_back([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

void StandInStoreReview::OpenStorePage() {
    if (_settings.storePageAddress.empty()) {
        Log::Error("No store page address is set");
        return;
    }
    _device.OpenAddress(_settings.storePageAddress);
}

void StandInStoreReview::Update(double) {
    // Answers may ask again; those wait for the next update.
    auto answers = std::move(_answers);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _answers.clear();
    for (auto& answer : answers) answer();
}
