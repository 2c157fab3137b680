/*
 * Turns a region's authored provinces and stored record into live map state, and keeps the record
 * in step when owners change. Init replays the record onto the provinces first, since the owner
 * lists, links back from neighbours and colours are built on the result. During play SaveChanges
 * alters memory and marks the record dirty, while SaveProvNuteral writes straight away. Both go
 * through SetChange, and a province's index in Provinces ties it to its stored pair and counters.
 */
#include "worldmap/model/Region.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStoreRecords.h"
#include "skins/catalogue/FractionComplect.h"
#include "skins/catalogue/SkinPack.h"
#include "skins/catalogue/TerritoryPalette.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/RegionHelper.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/model/WorldState.h"

namespace {

constexpr int c_neutral = -1;

// A stored owner must be nobody or a fraction of the list; anything else (a damaged save, a
// fraction list that shrank) leaves the province unowned rather than pointing past the list.
int CheckedOwner(int owner, const Region& region, int province) {
    // Without a current world there is no list to check against, so any owner from 0 up passes.
    // With four fractions, 3 is kept, while 4 and -2 both come back as -1.
    const WorldState* world = WorldState::Current.Get();
    const bool known =
        owner == c_neutral || (owner >= 0 && (!world || size_t(owner) < world->Fractions.size()));
    if (known) return owner;
    Log::Warning("Region " + region.Name() + " stores fraction " + std::to_string(owner) +
                 " for province " + std::to_string(province) + ", which does not exist; unowned");
    return c_neutral;
}

// Falls back to white when the fraction, its pack or the body skin is missing, so painting needs
// no complete skin data.
Color TerritoryColor(int owner) {
    const Fraction* fraction = Fraction::ById(owner);
    if (!fraction || !fraction->Pack || !fraction->Pack->BodyPackSkin) return Color::White();
    return TerritoryPalette::ColourOf(owner, fraction->Pack->BodyPackSkin->FractionColor);
}

bool Lists(const Region& region, const Region* neighbour) {
    return std::any_of(region.NeiborRegions.begin(), region.NeiborRegions.end(),
                       [&](const Ref<Region>& r) { return r.Get() == neighbour; });
}

}  // namespace

void Region::InitAll(const std::vector<Ref<Region>>& regions) {
    if (regions.empty()) return;
    // Lives until the function returns, so it spans the store call each Init makes through
    // LoadChanges.
    SaveStore::Batch oneWrite(Engine::Current().Saves());
    for (const Ref<Region>& region : regions)
        if (region) region->Init();
}

void Region::Init() {
    // Must come first: the loop below files provinces under their current owner. A province
    // authored to fraction 2 with a stored change to 1 is then listed under 1 only.
    LoadChanges();
    for (size_t i = 0; i < Provinces.size(); ++i) {
        const ProvincePtr& province = Provinces[i];
        if (province->Fraction >= 0)
            if (Fraction* owner = Fraction::ById(province->Fraction))
                owner->Provinces.push_back(province);
        province->ParentRegion = this;
        // The index doubles as the id, which SaveChanges(const Province&, int) later uses to find
        // the province again.
        province->id = int(i);
    }
    RepairNeighbours();
    if (NodeBase) NodeBase->SetRegion(*this);
    PaintProvinces();
    xsize = RegionHelper::GetRegionSize(*this).x;
}

// Works on the cached copy without reloading it first: this process is the file's only writer,
// so the copy is current, and reloading would drop cached changes another operation has not
// stored yet.
void Region::LoadChanges() {
    SaveStore& store = GetEngine().Saves();
    SaveData = LoadRecord(store, SaveKey(), SaveDataRegion{}, SaveSettings::Cached());
    Replay();
    Repair();
    SaveRecord(store, SaveKey(), SaveData, SaveSettings::Cached());
    store.StoreCachedFile();
}

// Changes only the provinces: a pair that is skipped, or whose owner CheckedOwner turns down,
// stays in SaveData as it was stored.
void Region::Replay() {
    for (const ProvinceChange& change : SaveData.ProvChanges) {
        if (change.PovinceID < 0 || size_t(change.PovinceID) >= Provinces.size()) {
            Log::Warning("Region " + Name() + " stores a change for province " +
                         std::to_string(change.PovinceID) + ", which it does not have");
            continue;
        }
        Provinces[size_t(change.PovinceID)]->Fraction =
            CheckedOwner(change.FractionId, *this, change.PovinceID);
    }
}

// Sizes the counters so a province index is valid in all three. As a side effect a region with
// provinces is no longer IsEmpty after loading, which the save methods use to tell whether they
// must load first.
void Region::Repair() {
    for (std::vector<int32_t>* counters :
         {&SaveData.ProvIncome, &SaveData.ProvPower, &SaveData.ProvinceZombieDeffence})
        if (counters->size() != Provinces.size()) counters->assign(Provinces.size(), 0);
}

// Relies on the id Init assigned; before that a new province's id is 0, whatever its place.
void Region::SaveChanges(const Province& prov, int frac) {
    SaveChanges(prov.id, frac);
}

void Region::SaveChanges(int prov, int frac) {
    if (prov < 0 || size_t(prov) >= Provinces.size()) {
        Log::Error("Region " + Name() + " has no province " + std::to_string(prov));
        return;
    }
    // Both checks come before the first change, so a refused call leaves the record, the owner's
    // list and the province as they were.
    Fraction* owner = Fraction::ById(frac);
    if (!owner) {
        Log::Error("No fraction " + std::to_string(frac) + " to give " +
                   Provinces[size_t(prov)]->Name() + " to");
        return;
    }
    // Has to precede SetChange: loading replaces SaveData as a whole and replays old owners, which
    // would wipe out a change made before it.
    if (SaveData.IsEmpty()) LoadChanges();
    SetChange(prov, frac);
    owner->Provinces.push_back(Provinces[size_t(prov)]);
    Provinces[size_t(prov)]->Fraction = frac;
    SaveData.IsDirty = true;
}

// Keeps one pair per province. With {2, 0} stored, giving province 2 to fraction 1 turns that pair
// into {2, 1} and adds none.
void Region::SetChange(int prov, int frac) {
    auto& changes = SaveData.ProvChanges;
    const auto it = std::find_if(changes.begin(), changes.end(),
                                 [prov](const ProvinceChange& c) { return c.PovinceID == prov; });
    if (it != changes.end())
        it->FractionId = frac;
    else
        changes.push_back({prov, frac});
}

void Region::SaveProvNuteral(const Province& provObj) {
    if (SaveData.IsEmpty()) LoadChanges();
    // Searches by address, not by id, because a province of another region can carry the same id.
    const int index = IndexOf(provObj);
    if (index < 0) return;
    SetChange(index, c_neutral);
    if (provObj.ProvinceSprite) provObj.ProvinceSprite->color = Color::White();
    // Writes the whole record, so changes SaveChanges had left pending for this region are stored
    // along with this one.
    Save();
}

int Region::IndexOf(const Province& province) const {
    for (size_t i = 0; i < Provinces.size(); ++i)
        if (Provinces[i].get() == &province) return int(i);
    return -1;
}

std::string Region::SaveKey() const {
    return WorldMapKeys::RegionSaveData(Name());
}

void Region::Save() {
    SaveRecord(GetEngine().Saves(), SaveKey(), SaveData);
    SaveData.IsDirty = false;
}

void Region::PaintProvinces() {
    for (const ProvincePtr& province : Provinces)
        if (province->ProvinceSprite)
            province->ProvinceSprite->color = province->Fraction == c_neutral
                                                  ? Color::White()
                                                  : TerritoryColor(province->Fraction);
}

void Region::PaintInto(Color color) {
    for (const ProvincePtr& province : Provinces)
        if (province->ProvinceSprite) province->ProvinceSprite->color = color;
}

// Works on the current colours, so repeated calls add up; PaintProvinces sets the owner colours
// again.
void Region::PaintAddInto(Color color) {
    for (const ProvincePtr& province : Provinces)
        if (province->ProvinceSprite)
            province->ProvinceSprite->color = province->ProvinceSprite->color + color;
}

// RegionColor is only stored here; the repaint takes its colours from the owners, not from it.
void Region::Paint(const FractionComplect& complect) {
    RegionColor = complect.BodyColor();
    PaintProvinces();
}

void Region::FixPosition() {
    // Keeps the old Position when there is nothing to average, which also avoids dividing by zero.
    // Provinces at (0, 0) and (4, 2) give (2, 1).
    if (Provinces.empty()) return;
    Vector3 sum;
    for (const ProvincePtr& province : Provinces) sum += province->Pos();
    Position = sum / float(Provinces.size());
}

// Repairs one direction only: if A lists B but B does not list A, A's call adds A to B. The
// opposite gap is closed by B's own call, so the relation is symmetric once each region has run
// it. A region listing itself is skipped, so the list being walked never grows.
std::vector<Region*> Region::AddMissingBackLinks() {
    std::vector<Region*> repaired;
    for (const Ref<Region>& neighbour : NeiborRegions) {
        if (!neighbour || Lists(*neighbour, this)) continue;
        neighbour->NeiborRegions.push_back(this);
        repaired.push_back(neighbour.Get());
    }
    return repaired;
}

void Region::RepairNeighbours() {
    for (Region* neighbour : AddMissingBackLinks())
        Log::Error("Neibor " + neighbour->Name() + " not contain this region " + Name());
}

// Discards the old provinces and numbers the new ones in the order the renderers are found. Their
// ParentRegion and id stay unset until Init runs.
void Region::AddAllChildToProvince() {
    Provinces.clear();
    for (SpriteRenderer* renderer : GetObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        // The search can return the region's own renderer too, which is not a province.
        if (&renderer->GetObject() == &GetObject()) continue;
        auto province = std::make_shared<Province>();
        province->ProvinceObject = &renderer->GetObject();
        province->ProvinceSprite = renderer;
        Provinces.push_back(province);
    }
    PaintProvinces();
    FixPosition();
}

void Region::SetProvincesChildren() {
    for (const ProvincePtr& province : Provinces)
        if (province->ProvinceObject) province->ProvinceObject->SetParent(&GetObject());
}

// Same repair as RepairNeighbours, but reported as information instead of an error.
void Region::FixNeibors() {
    for (Region* neighbour : AddMissingBackLinks()) Log::Info("Fix! " + neighbour->Name());
}

// Checks the lists on each call, so callers need not announce changes. The reference points at the
// region's own cache, which a later call may refill.
const Tamber::ProceduralLevels::ProvinceReach& Region::Reach() const {
    _reach.Update(*this);
    return _reach;
}
