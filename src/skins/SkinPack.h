// One body, one hat and one face that together make a fraction's appearance: every world-map
// fraction holds one, and pack offers hand out whole packs.
#pragma once

#include <memory>
#include <string>

#include "skins/BodySkin.h"
#include "skins/FaceSkin.h"
#include "skins/FractionComplect.h"
#include "skins/HatSkin.h"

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
