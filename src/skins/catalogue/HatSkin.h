// A hat worn on top of the ball; the plain default hat has no picture.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Sprite.h"
#include "skins/catalogue/SkinElement.h"

class HatSkin final : public SkinElement {
public:
    SpritePtr Hat;

    void ProcessUI(SkinBuyElement& element) const override;

    static HatSkin FromAsset(const nlohmann::json& asset);
};

using HatSkinPtr = std::shared_ptr<const HatSkin>;
