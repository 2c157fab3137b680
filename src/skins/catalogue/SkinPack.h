// One body, one hat and one face that together make a fraction's appearance: every world-map
// fraction holds one, and pack offers hand out whole packs.
#pragma once

#include <memory>
#include <string>

#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/FaceSkin.h"
#include "skins/catalogue/FractionComplect.h"
#include "skins/catalogue/HatSkin.h"

class SkinPack {
public:
    std::string Name;
    BodySkinPtr BodyPackSkin;
    HatSkinPtr HatPackSkin;
    FaceSkinPtr FacePackSkin;

    // A new painter dressed in this pack.
    FractionComplectPtr ComplectFromPack() const;
};

using SkinPackPtr = std::shared_ptr<const SkinPack>;
