/*
 * Reads a flag from its JSON asset and puts its picture into a buy element, skipping an element
 * without a flag image.
 */
#include "skins/catalogue/BodySkin.h"

#include "skins/catalogue/SkinAssets.h"
#include "skins/catalogue/SkinBuyElement.h"

void BodySkin::ProcessUI(SkinBuyElement& element) const {
    if (element.FlagImage) element.FlagImage->sprite = Flag;
}

BodySkin BodySkin::FromAsset(const nlohmann::json& asset) {
    BodySkin body;
    body.Name = SkinAssets::NameOf(asset);
    body.Flag = SkinAssets::SpriteAt(asset, "Flag");
    body.FractionColor = SkinAssets::ColorAt(asset, "FractionColor");
    return body;
}
