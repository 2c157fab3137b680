// The camera that frames the battle area when a battle starts; the battle names no camera class:
// the scene gives it the map's camera.
#pragma once

class Region;

class IBattleCamera {
public:
    virtual ~IBattleCamera() = default;

    virtual void Init(Region& area) = 0;
};
