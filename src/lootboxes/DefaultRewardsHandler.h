// A plain reward handler: shows one random picture of a rarity tier (common, rare or legendary)
// on a background of the tier's colour that grows in.
#pragma once

#include <functional>
#include <vector>

#include "lootboxes/RewardsHandler.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Sprite.h"

class Image;

class DefaultRewardsHandler final : public RewardsHandler {
public:
    enum class Tier { Common, Rare, Legendary };

    // Set in the scene; each tier holds at least one picture.
    Ref<Image> _claimedRewardIcon;
    Ref<Image> _claimedRewardBG;
    std::vector<SpritePtr> _commonRewards;
    std::vector<SpritePtr> _rareRewards;
    std::vector<SpritePtr> _legendaryRewards;

    void ClaimReward(const LootBoxData& lootBox,
                     std::function<void()> closeWindowsCallback) override;
    // The claim button: hides the reward and runs the remembered callback.
    void ClaimButtonCallback();

    // The tier of a uniform draw v in [0, 1].
    static Tier TierOf(float v);

private:
    void Awake() override;
    Routine GrowBackground();

    std::function<void()> _claimedCallback;
};
