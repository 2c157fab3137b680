// Puts one ball on every country of the selection map that owns provinces, sized by the
// country's share of the biggest country, and wires the balls to the selector and the zoomer.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class BallsZoomer;
class FractionSelector;
class RegionFractionsSystem;
class SceneObject;
struct Fraction;

class StartBallsSpawner final : public Component {
public:
    // The scene's tuning of one fraction's ball, by fraction id.
    struct SpawnSettings {
        std::string Name;
        Vector2 Offset;
        float ScaleFactor = 1;

        Vector3 OffsetPosition() const { return {Offset.x, Offset.y, 0}; }
    };

    // Set in the scene; the ball template's root carries a ChooseRegion.
    Ref<RegionFractionsSystem> _fractionSystem;
    Ref<SceneObject> _spawnParent;
    ObjectTemplate _spawnBall;
    Ref<FractionSelector> _fractionSelector;
    Ref<BallsZoomer> _zoomer;
    float _overallScaleFactor = 1;
    std::vector<SpawnSettings> _settings;

    // Called once by the campaign controller when the selection map starts.
    void SpawnBalls();
    // The biggest country's ball is twice the size of one with almost no provinces.
    float GetScale(const Fraction& fraction) const;
    // One default record per fraction, named after it.
    void InitializeSettings();

private:
    void SpawnBall(int id, Fraction& fraction);
    SpawnSettings SettingsOf(int id) const;

    int _maxProvincesCount = 0;
};
