// The designer values of the map camera, the map's zoom and drag, and the map markers, read from
// the "Data/worldmap" data asset; the scene builder hands them to the components it makes.
#pragma once

#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class BannerSpace;
class CamIn;
class CameraToRegion;
class CameraZoom;
class MapMarker;
class PlayerMarker;
class RegionMapMovement;
class WorldPart;

struct MapCameraSettings {
    // A part of the world on the zoomed-out map: the point a quick tap looks at, tapped within
    // a circle around it.
    struct WorldPartPlace {
        std::string Name;
        Vector2 ToPart;
        float Radius = 0;
    };

    Color SeaColor{0.17f, 0.37f, 0.58f, 1};
    AnimationCurve CameraCurve = AnimationCurve::Linear01();
    float FramingSpeed = 0.35f;
    float BannerLine = 0;
    float DragSpeedIndex = 0.04f;
    Rect DragBounds{-18.5f, -7.1f, 37,
                    17.2f};  // the map's extent: x, y of its lower left corner, size
    float ZoomModifierSpeed = 0.1f;
    float ZoomMinSize = 1;
    float ZoomMaxSize = 20;
    float ZoomButtonMinSize = 1;
    float ZoomButtonMaxSize = 20;
    float ZoomButtonStep = 0.75f;
    float ZoomButtonSpeed = 3;
    float WorldPartTapDelay = 0.5f;
    std::vector<WorldPartPlace> WorldParts;
    AnimationCurve OpeningCurve = AnimationCurve::Linear01();
    float OpeningSize = 1.75f;
    float OpeningTime = 3;
    float OpeningStartSize = 10;
    Vector2 MarkerMaxOffset{0.42f, 0.45f};
    int PlayerMarkerFromLevel = 3;

    // GameError when the asset is missing; a value it lacks keeps the default above.
    static MapCameraSettings Load();

    void ApplyTo(CameraToRegion& camera) const;
    void ApplyTo(BannerSpace& banner) const;
    void ApplyTo(RegionMapMovement& movement) const;
    void ApplyTo(CameraZoom& zoom) const;
    void ApplyTo(WorldPart& part) const;
    void ApplyTo(CamIn& opening) const;
    void ApplyTo(MapMarker& marker) const;
    void ApplyTo(PlayerMarker& marker) const;
};
