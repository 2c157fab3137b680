// A face: the eyes and the mouth drawn over the ball's flag.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Sprite.h"
#include "skins/catalogue/SkinElement.h"

class FaceSkin final : public SkinElement {
public:
    SpritePtr Eye;
    SpritePtr Mouth;

    void ProcessUI(SkinBuyElement& element) const override;

    static FaceSkin FromAsset(const nlohmann::json& asset);
};

using FaceSkinPtr = std::shared_ptr<const FaceSkin>;
