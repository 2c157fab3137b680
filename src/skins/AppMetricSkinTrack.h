// Reports every skin unlock to the analytics service as "skin_unlock"; sits on the unlocker's
// object, where the unlocker finds it.
#pragma once

#include "platform/core/Component.h"
#include "skins/IAnalyticSkinTrack.h"

class AppMetricSkinTrack final : public Component, public IAnalyticSkinTrack {
public:
    void UnlockNewSkin(SkinType skinType) override;
};
