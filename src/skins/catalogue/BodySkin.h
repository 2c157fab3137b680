// A flag: the picture drawn as the ball's body and the colour of its fraction's territory, bars
// and markers.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "skins/catalogue/SkinElement.h"

class BodySkin final : public SkinElement {
public:
    SpritePtr Flag;
    Color FractionColor = Color::White();

    void ProcessUI(SkinBuyElement& element) const override;

    // From its data asset, its sprite taken from the texture atlas.
    static BodySkin FromAsset(const nlohmann::json& asset);
};

using BodySkinPtr = std::shared_ptr<const BodySkin>;
