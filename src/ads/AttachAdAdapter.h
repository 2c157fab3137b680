// Puts the adapter the ad settings name on the ad manager's object, as the boot scene does before
// the manager wakes.
#pragma once

class SceneObject;

namespace DrovaneGames::DrovaneAds {

struct AdsSettings;

// False, with a logged error, for an adapter name the game does not know: the manager then runs
// without ads and closes every request without reward.
bool AttachAdAdapter(SceneObject& adsWorkObject, const AdsSettings& settings);

}  // namespace DrovaneGames::DrovaneAds
