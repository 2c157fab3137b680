/*
 * Gives a province access to its levels and defence turns, which live in its region's record, in
 * arrays indexed by the province's id. Reads and writes both go through Slot; a read takes the
 * record as it is, while a write first loads one that is still empty. Without a region or a
 * matching entry, reads give 0 and writes are dropped.
 */
#include "worldmap/model/Province.h"

#include <algorithm>
#include <vector>

#include "platform/core/SceneObject.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"

namespace {

using Counters = std::vector<int32_t> SaveDataRegion::*;

// The province's entry in one counter array of its region's record; null when it has none.
int32_t* Slot(const Province& province, Counters counters, bool loadRecord) {
    Region* region = province.ParentRegion.Get();
    if (!region) return nullptr;
    // Loading comes before the size test below, which would otherwise measure the arrays of an
    // unread record and lose the write.
    if (loadRecord && region->SaveData.IsEmpty()) region->LoadChanges();
    std::vector<int32_t>& values = region->SaveData.*counters;
    if (province.id < 0 || size_t(province.id) >= values.size()) return nullptr;
    return &values[size_t(province.id)];
}

// Limits are applied on reading only: Store keeps a value above c_maxLevel as given, and it reads
// back as c_maxLevel.
int Level(const Province& province, Counters counters) {
    const int32_t* slot = Slot(province, counters, false);
    return slot ? std::clamp(*slot, 0, Province::c_maxLevel) : 0;
}

// A write to a region whose record is not read yet reads it first, so the write is kept.
void Store(Province& province, Counters counters, int value) {
    if (int32_t* slot = Slot(province, counters, true)) *slot = value;
}

}  // namespace

std::string Province::Name() const {
    return ProvinceObject ? ProvinceObject->Name() : "Empty";
}

Vector3 Province::Pos() const {
    return ProvinceObject ? ProvinceObject->GetTransform().Position() : Vector3{};
}

int Province::PowerLevel() const {
    return Level(*this, &SaveDataRegion::ProvPower);
}
void Province::SetPowerLevel(int level) {
    Store(*this, &SaveDataRegion::ProvPower, level);
}
int Province::IncomeLevel() const {
    return Level(*this, &SaveDataRegion::ProvIncome);
}
void Province::SetIncomeLevel(int level) {
    Store(*this, &SaveDataRegion::ProvIncome, level);
}

// Unlike the levels, turns are returned exactly as stored, negative values included.
int Province::ZombieDefenceTurns() const {
    const int32_t* slot = Slot(*this, &SaveDataRegion::ProvinceZombieDeffence, false);
    return slot ? *slot : 0;
}

void Province::SetZombieDefenceTurns(int turns) {
    Store(*this, &SaveDataRegion::ProvinceZombieDeffence, turns);
}

std::string Province::ToString() const {
    // The leading :: is needed because the member Fraction, the owner's id, hides the type of that
    // name here.
    const ::Fraction* owner = ::Fraction::ById(Fraction);
    return Name() + ": under fraction - " + (owner ? owner->Name() : ::Fraction::c_noName);
}
