// A scene's window onto the skin catalogue: its sizes, its lists and complects made from ids.
// The battle's skin system and the skin menu build on it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "skins/catalogue/FractionComplect.h"
#include "skins/catalogue/SkinArray.h"

class SkinContainer : public Component {
public:
    int FlagCount() const;
    int HatCount() const;
    int FaceCount() const;
    const std::vector<BodySkinPtr>& _bodySkins() const;
    const std::vector<HatSkinPtr>& _hatSkins() const;
    const std::vector<FaceSkinPtr>& _faceSkins() const;

    // A new complect of the catalogue's flag `body`, hat `hat` and face `face`; an id outside
    // the catalogue raises a GameError.
    virtual FractionComplectPtr GenerateComplect(int body, int hat, int face);
};
