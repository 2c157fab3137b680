/*
 * Hands a pack's body, face and hat to a newly made complect on each call.
 */
#include "skins/catalogue/SkinPack.h"

FractionComplectPtr SkinPack::ComplectFromPack() const {
    auto complect = std::make_shared<FractionComplect>();
    complect->SetFractionSkin(BodyPackSkin);
    complect->SetFractionFace(FacePackSkin);
    complect->SetFractionHat(HatPackSkin);
    return complect;
}
