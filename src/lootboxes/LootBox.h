// A kind of loot box as the designers made it: its picture, how long it waits on the shelf and
// the skins it can give. Shelved boxes are stored by the kind's name.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Sprite.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/FaceSkin.h"
#include "skins/catalogue/HatSkin.h"

class LootBox {
public:
    // An open time as the designers write it.
    struct SerializableTimeSpan {
        int _hours = 0;
        int _minutes = 0;
        int _seconds = 0;

        std::chrono::seconds Span() const;
    };

    std::string Name;
    SpritePtr Icon;
    SerializableTimeSpan OpenTime;
    std::vector<HatSkinPtr> HatSkins;
    std::vector<FaceSkinPtr> FaceSkins;
    std::vector<BodySkinPtr> BodySkins;

    // Every hat, face and flag the box can give.
    int SkinCount() const;

    // From its entry of the box library, the skins found in the catalogue by their asset names;
    // a name the catalogue lacks is an error.
    static LootBox FromAsset(const nlohmann::json& asset);
};
