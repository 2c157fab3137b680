/*
 * Creates the balls from a template, one for each fraction with provinces, and connects each to
 * its fraction, the selector and the zoomer. A fraction's index serves as its id throughout,
 * including the lookup in _settings.
 */
#include "selection/StartBallsSpawner.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "selection/BallsZoomer.h"
#include "selection/ChooseRegion.h"
#include "selection/FractionSelector.h"
#include "selection/FractionsPainter.h"
#include "worldmap/RegionFractionsSystem.h"

void StartBallsSpawner::SpawnBalls() {
    if (!_fractionSystem || !_spawnBall) return;
    std::vector<Fraction>& fractions = _fractionSystem->Fractions;
    // The maximum must be complete before the first ball is spawned, because GetScale divides by
    // it.
    _maxProvincesCount = 0;
    for (const Fraction& fraction : fractions)
        _maxProvincesCount = std::max(_maxProvincesCount, int(fraction.Provinces.size()));
    for (size_t i = 0; i < fractions.size(); ++i)
        if (!fractions[i].Provinces.empty()) SpawnBall(int(i), fractions[i]);
}

void StartBallsSpawner::SpawnBall(int id, Fraction& fraction) {
    const SpawnSettings settings = SettingsOf(id);
    Scene& scene = GetObject().GetScene();
    SceneObject& object = scene.Instantiate(
        _spawnBall, fraction.GetMainlandPosition() + settings.OffsetPosition(), _spawnParent.Get());
    ChooseRegion* ball = object.GetComponent<ChooseRegion>();
    if (!ball) {
        Log::Error("The selection ball template has no ChooseRegion");
        scene.Destroy(object);
        return;
    }
    ball->FractionToCopy = id;
    ball->pack = fraction.Pack;
    ball->UpdateSkin();
    Transform& transform = object.GetTransform();
    transform.SetLocalScale(transform.LocalScale() * (GetScale(fraction) * settings.ScaleFactor));
    // Must precede the painting below, which finds the ball through this field to set its draw
    // order.
    fraction.StartSpawnedBall = ball;
    FractionsPainter::PaintToInactive(fraction);
    if (_fractionSelector)
        ball->OnSelected.AddListener(
            [selector = _fractionSelector](int fractionId, const BodySkinPtr& skin) {
                if (selector) selector->OnFractionSelected(fractionId, skin);
            });
    if (_zoomer && ball->Zoomer) _zoomer->Add(*ball->Zoomer);
}

// A fraction the scene has no record for gets the defaults.
StartBallsSpawner::SpawnSettings StartBallsSpawner::SettingsOf(int id) const {
    // The cast turns a negative id into a huge number, so it gets the defaults as well.
    return size_t(id) < _settings.size() ? _settings[size_t(id)] : SpawnSettings{};
}

// With an overall factor of 1, 30 provinces out of a maximum of 30 give 2, and 3 give 1.1. A zero
// maximum, as before SpawnBalls has run, returns the overall factor alone.
float StartBallsSpawner::GetScale(const Fraction& fraction) const {
    if (_maxProvincesCount <= 0) return _overallScaleFactor;
    return _overallScaleFactor *
           (float(fraction.Provinces.size()) / float(_maxProvincesCount) + 1.f);
}

void StartBallsSpawner::InitializeSettings() {
    _settings.clear();
    if (!_fractionSystem) return;
    // Landless fractions get a record too, which keeps positions equal to fraction ids.
    for (const Fraction& fraction : _fractionSystem->Fractions)
        _settings.push_back({fraction.Name(), {}, 1});
}
