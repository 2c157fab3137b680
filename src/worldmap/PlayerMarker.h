// The edge marker of the player's king: once the player has grown past the first levels it points
// at the player's king ball, shows the player's flag, and a tap on the flag takes the camera to
// the king. Hidden during battles.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "worldmap/MapMarker.h"

class Image;

class PlayerMarker final : public MapMarker {
public:
    // Set in the scene.
    Ref<Image> _flagImage;
    int ShowFromLevel = 3;  // the first level on which the marker is shown

    // Points at the player's king and shows the player's flag; bound to the map's start.
    void SetData();
    // Shows the player's current flag.
    void SetSkin();
    // Hides the marker.
    void TurnOff();

protected:
    void Init() override;

private:
    void Start() override;
    void OnDestroy() override;
    void BindFlagClick();

    ListenerHandle _skinListener;
    bool _flagClickBound = false;
};
