// An owner of provinces on the world map: the player's country, an AI country, a zombie or the
// viking fraction. Its id is its index in the campaign controller's list; its name is part of
// stored keys ("Player", else its pack's name).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/store/SaveSettings.h"
#include "worldmap/model/Province.h"

class ChooseRegion;
class FractionComplect;
class MapBall;
class SkinPack;

struct Fraction {
    static constexpr const char* c_playerName = "Player";
    // The name of a fraction that is not the player and has no pack; such fractions share keys.
    static constexpr const char* c_noName = "None";

    std::shared_ptr<const SkinPack> Pack;
    bool IsPlayer = false;
    std::vector<ProvincePtr> Provinces;
    ProvincePtr ProvinceWithKing;
    // The king's ball on the map.
    Ref<MapBall> MainBall;
    // The fraction's ball on the country-selection map.
    Ref<ChooseRegion> StartSpawnedBall;

    std::string Name() const;

    // The player's painter, asked for only when it is wanted.
    using PainterSource = std::function<std::shared_ptr<FractionComplect>()>;

    // The player's pack follows the player's painter; a king's ball starts its idle poses.
    void Init(const PainterSource& playerPainter);
    // Puts the king on the province (and its ball there); nothing is stored.
    void SetAsMainProvince(const ProvincePtr& province);
    // Puts the king on the province and stores its name at once.
    void SetProvincePosition(const ProvincePtr& province);
    // Stores the king's province name with the given store settings, when there is a king.
    void SaveProvinceWithKingToCash(SaveSettings settings) const;
    // The mean position of the owned provinces; the origin when there are none.
    Vector3 GetMeanPosition() const;
    // Where the country is shown as one place: the owned province nearest the middle of its
    // mainland, the largest group of provinces that lie close together, so overseas land does
    // not pull the point out to sea; the origin when it owns nothing.
    Vector3 GetMainlandPosition() const;
    // Puts every owned province on the balls' sorting layer, order 0.
    void ChangeSortingLayer() const;

    // The fraction with this id in the live world's list; null when no map is loaded or there is
    // no such id.
    static Fraction* ById(int id);

private:
    void TakePlayerPainter(const PainterSource& playerPainter);
};
