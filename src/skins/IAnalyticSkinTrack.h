// The analytics hook of skin unlocks: told about every skin the player gets, by kind.
#pragma once

#include "skins/SkinType.h"

class IAnalyticSkinTrack {
public:
    virtual ~IAnalyticSkinTrack() = default;
    virtual void UnlockNewSkin(SkinType skinType) = 0;
};
