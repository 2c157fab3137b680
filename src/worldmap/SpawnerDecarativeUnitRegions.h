// Decorative balls scattered over the large countries of the world map, in their countries'
// flags. They go when a battle starts, and the player's follow the player's skin.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "skins/catalogue/FaceSkin.h"
#include "skins/catalogue/HatSkin.h"
#include "worldmap/model/Province.h"

class RegionNode;
struct Fraction;

class SpawnerDecarativeUnitRegions final : public Component {
public:
    // One ball for every ten provinces of a country, less one; countries under twenty get none.
    static constexpr int c_provincesPerBall = 10;
    static constexpr float c_ballScale = 0.45f;
    // How far below its province's centre a ball stands.
    static constexpr float c_ballDrop = 0.1f;

    // Set in the scene: the ball template (it carries a RegionNode) and the look of the balls.
    ObjectTemplate _ballTemplate;
    FaceSkinPtr _faceSkin;
    HatSkinPtr _hatSkin;
    // The balls made so far.
    std::vector<Ref<RegionNode>> _nodes;

    // Scatters the balls; run once when the map has started.
    void Activate();

    // Listens to the map's start as it wakes: the campaign controller, made before it, clears
    // that event as it wakes itself.
    void Awake() override;
    void OnDestroy() override;

private:
    void SpawnFor(const Fraction& fraction, int id);
    void Place(const ProvincePtr& province, const Fraction& fraction, int id);
    void Paint(RegionNode& ball, const Fraction& fraction) const;
    void DestroyBalls();
    void RepaintPlayerBalls();

    ListenerHandle _skinListener;
};
