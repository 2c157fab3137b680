/*
 * Picks a random tier, then a random picture of that tier, and shows it on a coloured background.
 * ClaimReward remembers the caller's callback and starts GrowBackground; the callback waits until
 * ClaimButtonCallback hides the background and runs it. The box itself plays no part in the draw.
 */
#include "lootboxes/DefaultRewardsHandler.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace {

constexpr float c_commonBelow = 0.5f;
constexpr float c_rareBelow = 0.85f;
constexpr float c_growSpeed = 2;

Color TierColor(DefaultRewardsHandler::Tier tier) {
    switch (tier) {
        case DefaultRewardsHandler::Tier::Common:
            return {0.5f, 0.5f, 0.5f, 1};
        case DefaultRewardsHandler::Tier::Rare:
            return {0, 0, 1, 1};
        case DefaultRewardsHandler::Tier::Legendary:
            return {1, 235.0f / 255, 4.0f / 255, 1};
    }
    // Reached only by a value outside the three tiers.
    return Color::White();
}

}  // namespace

void DefaultRewardsHandler::Awake() {
    if (_claimedRewardBG) _claimedRewardBG->GetObject().SetActive(false);
}

// Both limits belong to the higher tier: 0.49 is Common, 0.5 is Rare and 0.85 is Legendary. A
// uniform draw thus gives about 50, 35 and 15 percent.
DefaultRewardsHandler::Tier DefaultRewardsHandler::TierOf(float v) {
    if (v < c_commonBelow) return Tier::Common;
    if (v < c_rareBelow) return Tier::Rare;
    return Tier::Legendary;
}

void DefaultRewardsHandler::ClaimReward(const LootBoxData&,
                                        std::function<void()> closeWindowsCallback) {
    _claimedCallback = std::move(closeWindowsCallback);
    const Tier tier = TierOf(GetRandom().Value());
    const std::vector<SpritePtr>& pictures = tier == Tier::Common ? _commonRewards
                                             : tier == Tier::Rare ? _rareRewards
                                                                  : _legendaryRewards;
    // With no pictures in the tier, the icon keeps the sprite it had.
    if (_claimedRewardIcon && !pictures.empty())
        _claimedRewardIcon->sprite = pictures[size_t(GetRandom().Range(0, int(pictures.size())))];
    if (!_claimedRewardBG) return;
    _claimedRewardBG->color = TierColor(tier);
    _claimedRewardBG->GetObject().SetActive(true);
    StartRoutine(GrowBackground());
}

void DefaultRewardsHandler::ClaimButtonCallback() {
    if (_claimedRewardBG) _claimedRewardBG->GetObject().SetActive(false);
    if (_claimedCallback) _claimedCallback();
}

// From nothing to full size in about half a second.
Routine DefaultRewardsHandler::GrowBackground() {
    for (float t = 0; t < 1;) {
        t += c_growSpeed * GetEngine().GetTime().deltaTime;
        // The clamp makes the last step land on full size: with frames of 0.3 s, t goes 0.6, 1.2
        // and the scale 0.6, 1.
        const float scale = std::min(t, 1.0f);
        if (_claimedRewardBG) _claimedRewardBG->GetTransform().SetLocalScale({scale, scale, 1});
        co_await Wait::Frame();
    }
}
