/*
 * Draws a revolution that can happen, shows its country, and makes the province change hands after
 * the player's OK. TryOpen stores the draw in _currentRevolution, which ShowCountry and OnOk then
 * read. OnOk gives the camera flight its own copy, and MakeRevolution checks that copy again
 * before it changes and saves the campaign.
 */
#include "events/NewCountryEvent.h"

#include "events/MapEventHelpers.h"
#include "events/PopUpsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/SaveProvinceSystem.h"

namespace {
constexpr float c_cameraSize = 1;
constexpr float c_cameraSeconds = 10;
}  // namespace

// Both the province and the country must also be found on the current map, so a revolution naming
// an unknown place is never drawn.
bool NewCountryEvent::IsValid(const Revolution& revolution) {
    const ProvincePtr province = revolution.GetProvince();
    return province && revolution.GetFraction() &&
           province->Fraction != RegionFractionsSystem::c_playerFraction &&
           province->Fraction != revolution.ToFraction;
}

bool NewCountryEvent::TryOpen() {
    if (_revolutions.empty()) return false;
    // The draws are independent and may repeat an entry: with one valid revolution out of two, the
    // window opens 15 times in 16. A failed draw still overwrites _currentRevolution, so it is
    // meaningful only after a true result.
    for (int draw = 0; draw < c_draws; ++draw) {
        _currentRevolution = _revolutions[size_t(GetRandom().Range(0, int(_revolutions.size())))];
        if (!IsValid(_currentRevolution)) continue;
        ShowCountry();
        return true;
    }
    return false;
}

void NewCountryEvent::ShowCountry() {
    const Fraction* country = _currentRevolution.GetFraction();
    if (!country || !country->Pack) return;
    if (_flagImage && country->Pack->BodyPackSkin)
        _flagImage->sprite = country->Pack->BodyPackSkin->Flag;
    if (_countryText) _countryText->SetText(country->Name());
}

// The revolution happens once the camera is there, however its flight ends.
void NewCountryEvent::OnOk() {
    const ProvincePtr province = _currentRevolution.GetProvince();
    const Ref<NewCountryEvent> self = this;
    // The revolution is captured by value because another TryOpen may replace _currentRevolution
    // while the camera is still flying.
    auto revolt = [self, revolution = _currentRevolution] {
        if (self) self->MakeRevolution(revolution);
    };
    if (province && CameraToRegion::Instance)
        CameraToRegion::Instance->ZoomThen(CameraToRegion::Over(province->Pos()), c_cameraSize,
                                           c_cameraSeconds, std::move(revolt), true);
    else
        revolt();
    PopUpsManager::ClosePopUp();
}

void NewCountryEvent::MakeRevolution(const Revolution& revolution) {
    // The province may have changed owner during the flight, for instance to the player, and then
    // nothing happens.
    if (!IsValid(revolution)) return;
    const ProvincePtr province = revolution.GetProvince();
    MapEventHelpers::GiveProvince(province, revolution.ToFraction);
    MapEventHelpers::CrownKing(revolution.ToFraction, province, _scale.Get());
    // Saving comes last so that one save holds both the new owner and the king's move.
    SaveProvinceSystem::Save();
}
