// The marker of a province on the world map: the owner's flag and face on a body that grows
// with the province's levels, its power level as stars and its income level as coins. A tap runs
// its action (the player's own provinces open their upgrade panel).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "worldmap/ProvinceBase.h"

class SceneObject;
class SpriteRenderer;

class ProvinceStatDisplay final : public ProvinceBase {
public:
    static constexpr float c_minScale = 0.7f;
    static constexpr float c_scalePerLevel = 0.3f;
    static constexpr float c_maxScale = 1.9f;

    // Set in the scene (the marker template).
    Ref<SpriteRenderer> _starRender;
    std::vector<SpritePtr> _stars;  // levels 1 to 5
    Ref<SpriteRenderer> _coinsRender;
    std::vector<SpritePtr> _coins;
    Ref<SpriteRenderer> _flag;
    Ref<SpriteRenderer> _eyes;
    Ref<SpriteRenderer> _mouth;
    Ref<SceneObject> SpriteTransf;

    // The body's scale for a province's two levels.
    static float BodyScale(int power, int income);

    // Shows the province: its levels, its size and its owner's skin.
    void SetProve(const ProvincePtr& province);
    void SetStars(int level);
    void SetCoins(int level);
    // The flag of fraction `fracId`'s body skin and the eyes and mouth of its face.
    void UpdateSkin(int fracId);

    // One action per tap: the release and the click of one tap arrive in the same frame.
    void Check() override;

private:
    static void ShowLevel(SpriteRenderer* renderer, const std::vector<SpritePtr>& sprites,
                          int level);

    int64_t _lastActionFrame = -1;
};
