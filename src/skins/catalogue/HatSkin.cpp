/*
 * Reads a hat from its JSON asset and puts its picture into a buy element that has a hat image.
 */
#include "skins/catalogue/HatSkin.h"

#include "skins/catalogue/SkinAssets.h"
#include "skins/catalogue/SkinBuyElement.h"

void HatSkin::ProcessUI(SkinBuyElement& element) const {
    if (element.HatImage) element.HatImage->sprite = Hat;
}

HatSkin HatSkin::FromAsset(const nlohmann::json& asset) {
    HatSkin hat;
    hat.Name = SkinAssets::NameOf(asset);
    hat.Hat = SkinAssets::SpriteAt(asset, "Hat");
    return hat;
}
