/*
 * Compares the provinces' heights on screen with the banner line and switches
 * CameraToRegion::IsAllowFOV off during the move if one lies below.
 */
#include "worldmap/BannerSpace.h"

#include "worldmap/CameraToRegion.h"
#include "worldmap/model/Region.h"

void BannerSpace::Awake() {
    SetEnabled(false);
}

void BannerSpace::Adjust(const Region& area, Vector3 cameraPosition, float cameraSize) {
    _areaUnderBanner = UnderBanner(area, cameraPosition, cameraSize);
    CameraToRegion::IsAllowFOV = !_areaUnderBanner;
    SetEnabled(true);
}

bool BannerSpace::UnderBanner(const Region& area, Vector3 cameraPosition, float cameraSize) const {
    if (cameraSize <= 0) return false;
    for (const ProvincePtr& province : area.Provinces) {
        // Maps the view's bottom edge to 0 and its top to 1: 4 units below the camera at size 5
        // gives 0.1.
        const float viewportY = (province->Pos().y - cameraPosition.y) / cameraSize * 0.5f + 0.5f;
        if (viewportY < BannerLine) return true;
    }
    return false;
}

void BannerSpace::Update() {
    const bool moving = CameraToRegion::IsCameraZoom;
    CameraToRegion::IsAllowFOV = !_areaUnderBanner || !moving;
    if (!moving) SetEnabled(false);
}
