/*
 * Resolves a region and index to a province, and switches the two signs so that one shows while
 * the other hides.
 */
#include "worldmap/LinkProvTarget.h"

#include "platform/core/GameError.h"
#include "platform/core/SceneObject.h"
#include "worldmap/model/Region.h"

namespace {
constexpr int c_playerFraction = 0;
}  // namespace

ProvincePtr LinkProvTarget::GetProv() const {
    // Valid ids run from 0 to size - 1: with 4 provinces, 3 is the last and 4 gives null.
    if (!Reg || ProvId < 0 || size_t(ProvId) >= Reg->Provinces.size()) return nullptr;
    return Reg->Provinces[size_t(ProvId)];
}

void LinkProvTarget::SetStatus(int currentOwner) const {
    const bool open = currentOwner == c_playerFraction;
    if (Open) Open->SetActive(open);
    if (Lock) Lock->SetActive(!open);
}

void LinkProvTarget::CheckProv() const {
    // Also raised when Reg is unset or the slot itself holds null, since GetProv returns null for
    // those as well.
    if (!GetProv()) throw GameError("Id out of province array");
}
