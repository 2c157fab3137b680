// A debug marker: its icon shows green while the observed kind of ad is loaded, red otherwise.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Image;

namespace DrovaneGames::DrovaneAds {

class AdsLoadedObserver final : public Component {
public:
    enum class ObservedAd { Inter = 0, Rewarded = 1 };

    // Set in the scene.
    ObservedAd Type = ObservedAd::Rewarded;
    void SetIcon(Image* icon) { _icon = icon; }

private:
    void LateUpdate() override;
    bool IsLoaded() const;

    Ref<Image> _icon;
};

}  // namespace DrovaneGames::DrovaneAds
