/*
 * Reads a face from its JSON asset and puts its two pictures into a buy element, checking each
 * slot separately, so either may be absent.
 */
#include "skins/catalogue/FaceSkin.h"

#include "skins/catalogue/SkinAssets.h"
#include "skins/catalogue/SkinBuyElement.h"

void FaceSkin::ProcessUI(SkinBuyElement& element) const {
    if (element.EyeImage) element.EyeImage->sprite = Eye;
    if (element.MouthImage) element.MouthImage->sprite = Mouth;
}

FaceSkin FaceSkin::FromAsset(const nlohmann::json& asset) {
    FaceSkin face;
    face.Name = SkinAssets::NameOf(asset);
    face.Eye = SkinAssets::SpriteAt(asset, "Eye");
    face.Mouth = SkinAssets::SpriteAt(asset, "Mouth");
    return face;
}
