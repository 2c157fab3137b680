// A country of the world map: its provinces, the regions it touches and its stored record of
// owner changes and province counters. The battle area is a region too, made at run time from
// provinces of the real regions.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "worldmap/model/IRegionObject.h"
#include "worldmap/model/Province.h"
#include "worldmap/model/ProvinceReach.h"
#include "worldmap/model/SaveDataRegion.h"

class FractionComplect;

class Region final : public Component {
public:
    // The order of Provinces never changes: stored data refers to provinces by index.
    std::vector<ProvincePtr> Provinces;
    std::vector<Ref<Region>> NeiborRegions;
    Vector3 Position;
    Vector3 ExtraSize;
    // Authoring flags; nothing reads them.
    bool IsPlayerRegion = false;
    bool CanBeStartRegion = false;
    bool DrawRegionBounds = true;
    Color RegionColor = Color::White();
    float xsize = 0;
    SaveDataRegion SaveData;
    // The tappable object of the whole region, if the scene gives one.
    Ref<IRegionObject> NodeBase;

    // Initialises every region for play, in order, writing the save file once for all of them.
    static void InitAll(const std::vector<Ref<Region>>& regions);

    // Loads and replays the record, fills the owners' province lists, repairs the neighbour
    // relation, ties the region's tappable object to it, paints the provinces and measures it.
    void Init();
    // Reads the record through the cached copy (a new one when there is none), replays its
    // owner changes, gives counter arrays of the wrong length one zero per province, and
    // stores the repaired record back.
    void LoadChanges();
    // Gives province `prov` to fraction `frac` in memory and marks the record dirty; written
    // at the next SaveProvinceSystem::Save. An unknown province or fraction is refused.
    void SaveChanges(int prov, int frac);
    void SaveChanges(const Province& prov, int frac);
    // Records the province as unowned, paints it white and writes the record at once. The
    // owner lists follow at the next load. Nothing happens for a province of another region.
    void SaveProvNuteral(const Province& provObj);
    void ResetProv(const Province& provObj) { SaveProvNuteral(provObj); }

    // The save-store key of the region's record.
    std::string SaveKey() const;
    // Writes the record to the save store at once, then clears its dirty mark.
    void Save();

    // Neutral provinces white, the others in their owner's territory colour.
    void PaintProvinces();
    // Sets every province sprite to the colour.
    void PaintInto(Color color);
    // Adds the colour, channel by channel, to every province sprite.
    void PaintAddInto(Color color);
    // Takes the painter's body colour as the region colour and repaints the provinces.
    void Paint(const FractionComplect& complect);
    // Position := the mean position of the province objects.
    void FixPosition();

    // Authoring aids, run by hand on a scene.
    // One unowned province per sprite renderer among the region's children.
    void AddAllChildToProvince();
    // Re-parents every province object under the region.
    void SetProvincesChildren();
    // Makes the neighbour relation symmetric, logging "Fix! " and each repaired neighbour.
    void FixNeibors();

    // The neighbour query's candidates around this region, up to date with its lists.
    const Tamber::ProceduralLevels::ProvinceReach& Reach() const;

private:
    void Replay();
    void Repair();
    void SetChange(int prov, int frac);
    // Adds this region to every neighbour that does not list it; returns those neighbours.
    std::vector<Region*> AddMissingBackLinks();
    void RepairNeighbours();
    int IndexOf(const Province& province) const;

    mutable Tamber::ProceduralLevels::ProvinceReach _reach;
};
