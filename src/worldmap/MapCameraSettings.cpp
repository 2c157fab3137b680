/*
 * Fills a settings struct from one json asset and copies its values into the map's components.
 * Load starts from the defaults in the struct and calls a Read overload for each field, chosen by
 * the field's type; an absent key leaves the default standing, while a malformed value fails the
 * whole load. The ApplyTo overloads are plain copies, so a component keeps what it was given until
 * ApplyTo is called on it again.
 */
#include "worldmap/MapCameraSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"
#include "worldmap/BannerSpace.h"
#include "worldmap/CamIn.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/PlayerMarker.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/WorldPart.h"

using nlohmann::json;

namespace {
// Expects an array of two-number entries, one for each curve key. A present but empty array still
// replaces the default, with a curve built from no keys.
void Read(const json& data, const char* key, AnimationCurve& curve) {
    if (!data.contains(key)) return;
    std::vector<AnimationCurve::Key> keys;
    // The loop variable hides the parameter only inside the body; data.at(key) still looks up the
    // parameter.
    for (const json& key : data.at(key))
        keys.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    curve = AnimationCurve(std::move(keys));
}

void Read(const json& data, const char* key, Vector2& pair) {
    if (!data.contains(key)) return;
    // The at() calls are checked, so an array that is too short throws and Load reports it; extra
    // elements are ignored.
    const json& value = data.at(key);
    pair = {value.at(0).get<float>(), value.at(1).get<float>()};
}

// [x, y, width, height]
void Read(const json& data, const char* key, Rect& rect) {
    if (!data.contains(key)) return;
    const json& value = data.at(key);
    rect = {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>(),
            value.at(3).get<float>()};
}

void Read(const json& data, const char* key, Color& color) {
    if (!data.contains(key)) return;
    const json& value = data.at(key);
    color = {value.at(0).get<float>(), value.at(1).get<float>(), value.at(2).get<float>(),
             value.at(3).get<float>()};
}

// Being an exact match and no template, this overload wins for int fields. The template below
// would let json cut 3.7 to 3 without an error.
void Read(const json& data, const char* key, int& value) {
    value = JsonReader::WholeOr(data, key, value);
}

// Catches the types without an overload of their own, which here means the floats. The current
// value is passed as the fallback, so an absent key changes nothing, but a value of the wrong type
// throws.
template <typename T>
void Read(const json& data, const char* key, T& value) {
    value = data.value(key, value);
}

// Appends the entries in file order. Name and Radius are fetched with at(), so an entry lacking
// either fails the load, while a missing ToPart keeps its default.
void Read(const json& data, const char* key,
          std::vector<MapCameraSettings::WorldPartPlace>& parts) {
    if (!data.contains(key)) return;
    for (const json& entry : data.at(key)) {
        MapCameraSettings::WorldPartPlace part;
        part.Name = entry.at("Name").get<std::string>();
        Read(entry, "ToPart", part.ToPart);
        part.Radius = entry.at("Radius").get<float>();
        parts.push_back(std::move(part));
    }
}

void ReadOpening(const json& opening, MapCameraSettings& s) {
    Read(opening, "Curve", s.OpeningCurve);
    Read(opening, "Size", s.OpeningSize);
    Read(opening, "Time", s.OpeningTime);
    Read(opening, "StartSize", s.OpeningStartSize);
}
}  // namespace

MapCameraSettings MapCameraSettings::Load() {
    // Stands outside the try, so whatever it throws reaches the caller unchanged; only json errors
    // from the reads below are rewrapped as GameError.
    const json& data = Resources::Load("Data/worldmap");
    MapCameraSettings s;
    try {
        Read(data, "SeaColor", s.SeaColor);
        Read(data, "CameraCurve", s.CameraCurve);
        Read(data, "CameraFramingSpeed", s.FramingSpeed);
        Read(data, "CameraBannerLine", s.BannerLine);
        Read(data, "DragSpeedIndex", s.DragSpeedIndex);
        Read(data, "DragBounds", s.DragBounds);
        Read(data, "ZoomModifierSpeed", s.ZoomModifierSpeed);
        Read(data, "ZoomMinSize", s.ZoomMinSize);
        Read(data, "ZoomMaxSize", s.ZoomMaxSize);
        Read(data, "ZoomButtonMinSize", s.ZoomButtonMinSize);
        Read(data, "ZoomButtonMaxSize", s.ZoomButtonMaxSize);
        Read(data, "ZoomButtonStep", s.ZoomButtonStep);
        Read(data, "ZoomButtonSpeed", s.ZoomButtonSpeed);
        Read(data, "WorldPartTapDelay", s.WorldPartTapDelay);
        Read(data, "WorldParts", s.WorldParts);
        // Without the nested object all four opening values keep their defaults; with it, each one
        // falls back separately.
        if (data.contains("OpeningZoom")) ReadOpening(data.at("OpeningZoom"), s);
        Read(data, "MarkerMaxOffset", s.MarkerMaxOffset);
        Read(data, "PlayerMarkerFromLevel", s.PlayerMarkerFromLevel);
    } catch (const json::exception& e) {
        throw GameError(std::string("The map camera settings do not read: ") + e.what());
    }
    return s;
}

void MapCameraSettings::ApplyTo(CameraToRegion& camera) const {
    camera.animationCurve = CameraCurve;
    camera.FramingSpeed = FramingSpeed;
}

void MapCameraSettings::ApplyTo(BannerSpace& banner) const {
    banner.BannerLine = BannerLine;
}

void MapCameraSettings::ApplyTo(RegionMapMovement& movement) const {
    movement._speedIndex = DragSpeedIndex;
    movement._cameraRectMax = DragBounds;
}

void MapCameraSettings::ApplyTo(CameraZoom& zoom) const {
    zoom.zoomModifierSpeed = ZoomModifierSpeed;
    zoom.minSize = ZoomMinSize;
    zoom.maxSize = ZoomMaxSize;
    zoom.buttonMinSize = ZoomButtonMinSize;
    zoom.buttonMaxSize = ZoomButtonMaxSize;
    zoom.buttonStep = ZoomButtonStep;
    zoom.buttonSpeed = ZoomButtonSpeed;
}

// Hands over just the delay, which is one value for all parts; the name, point and radius of each
// part stay in WorldParts.
void MapCameraSettings::ApplyTo(WorldPart& part) const {
    part.delay = WorldPartTapDelay;
}

void MapCameraSettings::ApplyTo(CamIn& opening) const {
    opening.animationCurve = OpeningCurve;
    opening.size = OpeningSize;
    opening.time = OpeningTime;
    opening.startSize = OpeningStartSize;
}

// The overload is chosen at compile time, so a PlayerMarker passed as a MapMarker& gets the
// offsets but not its level.
void MapCameraSettings::ApplyTo(MapMarker& marker) const {
    marker.MaxOffsetX = MarkerMaxOffset.x;
    marker.MaxOffsetY = MarkerMaxOffset.y;
}

void MapCameraSettings::ApplyTo(PlayerMarker& marker) const {
    // The cast picks the MapMarker overload; without it this call would choose the present
    // function again and recurse without end.
    ApplyTo(static_cast<MapMarker&>(marker));
    marker.ShowFromLevel = PlayerMarkerFromLevel;
}
