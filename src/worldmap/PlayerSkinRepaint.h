// Re-dresses the player's country on the world map in the chosen skin: the pack the fraction
// carries, its king ball, its provinces and the attack markers.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class PlayerSkinRepaint final : public Component {
public:
    // Set in the scene: the attack markers tinted in the player's colour.
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _neiborsGenerator;

    // Rebuilds the player's painter from the stored choice and repaints the live world with it.
    void UpdatePlayerSkin();
};
