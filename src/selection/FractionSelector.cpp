/*
 * Holds the country chosen on the selection map and turns it into the player's starting state. A
 * choice comes from the list's event into OnFractionSelected, which checks it, repaints the
 * countries, updates the ball or the list, and moves the camera. SaveChanges later hands over the
 * land, saves the map, gives the flag, marks the selection as done and loads the next scene.
 * _currentId takes the new id before _selectedId does, so the two differ for a moment during each
 * change.
 */
#include "selection/FractionSelector.h"

#include <algorithm>
#include <vector>

#include "analytics/AnalyticEventDispatcher.h"
#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "selection/BallsZoomer.h"
#include "selection/ChooseRegion.h"
#include "selection/CountrySearch.h"
#include "selection/FractionsList.h"
#include "selection/FractionsPainter.h"
#include "selection/SelectorMask.h"
#include "selection/StartButton.h"
#include "selection/StartCameraZoom.h"
#include "shell/MoveToMenu.h"
#include "skins/SkinSystem.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/model/WorldMapKeys.h"

namespace {
std::string NameOf(const SpritePtr& sprite) {
    return sprite ? sprite->Name() : std::string();
}
}  // namespace

void FractionSelector::Start() {
    if (_fractionsList)
        _fractionsList->CountrySelected.AddListener(
            [self = Ref<FractionSelector>(this)](int id, const BodySkinPtr& skin) {
                if (self) self->OnFractionSelected(id, skin);
            });
}

Fraction* FractionSelector::SelectedFraction() const {
    // The id doubles as the index into the fractions; one outside the list, such as a negative id,
    // means nothing is selected.
    if (!_fractionSystem || _selectedId < 0 ||
        size_t(_selectedId) >= _fractionSystem->Fractions.size())
        return nullptr;
    return &_fractionSystem->Fractions[size_t(_selectedId)];
}

bool FractionSelector::IsNewFraction(int fractionId, const BodySkinPtr& bodySkin) const {
    const Fraction* selected = SelectedFraction();
    if (!selected) return true;
    if (fractionId != _currentId) return true;
    const ChooseRegion* ball = selected->StartSpawnedBall.Get();
    // The same land under another flag counts as a new choice. Flags are compared by name, a
    // missing one having an empty name.
    return NameOf(bodySkin ? bodySkin->Flag : nullptr) !=
           NameOf(ball ? ball->CurrentFlag() : nullptr);
}

void FractionSelector::OnFractionSelected(int fractionId, BodySkinPtr bodySkin) {
    Log::Info("Fraction selected");
    if (!_fractionSystem || !bodySkin || fractionId < 0 ||
        size_t(fractionId) >= _fractionSystem->Fractions.size()) {
        Log::Warning("No fraction " + std::to_string(fractionId) + " to select");
        return;
    }
    // Choosing the same country with the same flag again ends here, so nothing is repainted or
    // zoomed twice.
    if (!IsNewFraction(fractionId, bodySkin)) return;
    if (_mask) _mask->ShowMask();
    _currentId = fractionId;
    // _selectedId still holds the old choice here, so this paints the previous country back.
    // Assigning the new id first would send the new country to the back instead.
    PaintFractions(SelectedFraction());
    _selectedId = fractionId;
    // Finds its ball through _selectedId, so it must follow the assignment above.
    ShowOnBallOrList(bodySkin);
    _currentSkin = bodySkin;
    if (_startButton) _startButton->MakeActive();
    // Cannot be null: the id was checked against the list at the top.
    Fraction& selected = *SelectedFraction();
    if (_cameraZoom) _cameraZoom->ZoomToFraction(selected);
    if (_ballsZoom) _ballsZoom->FullZoom(c_ballsZoomTime);
    // Comes after PaintFractions, which on the first selection also sent this country to the back.
    FractionsPainter::PaintToActive(selected, _currentSkin->FractionColor);
}

// The first selection sends every country to the back; later ones only the previous choice.
void FractionSelector::PaintFractions(const Fraction* previous) {
    if (previous) {
        FractionsPainter::PaintToInactive(*previous);
        return;
    }
    for (const Fraction& fraction : _fractionSystem->Fractions)
        FractionsPainter::PaintToInactive(fraction);
}

// A flag the ball does not wear (a country without land, picked from the list) goes on the
// ball; otherwise the list shows the ball's entry.
void FractionSelector::ShowOnBallOrList(const BodySkinPtr& bodySkin) {
    ChooseRegion* ball = SelectedFraction()->StartSpawnedBall.Get();
    const SpritePtr shown = ball && ball->ShowSkin ? ball->ShowSkin->Flag : nullptr;
    // Here the flags are compared as pointers, not by name. A fraction without a ball goes on to
    // the list below.
    if (ball && shown != bodySkin->Flag) {
        if (ball->ShowNode) ball->ShowNode->SetPainter(SkinSystem::GenerateSkinFromBody(bodySkin));
        ball->ShowSkin = bodySkin;
        return;
    }
    // The filter goes first, so an earlier search does not keep the row to be ticked hidden.
    if (_search) _search->ClearSearch();
    if (_fractionsList) _fractionsList->UpdateSelect(NameOf(bodySkin->Flag));
}

BodySkinPtr FractionSelector::ChosenFlag() const {
    // The picked flag wins; without one the flag of the ball's own pack is used, and null is
    // returned if there is neither.
    if (_currentSkin) return _currentSkin;
    const Fraction* selected = SelectedFraction();
    const ChooseRegion* ball = selected ? selected->StartSpawnedBall.Get() : nullptr;
    return ball && ball->pack ? ball->pack->BodyPackSkin : nullptr;
}

void FractionSelector::SaveChanges() {
    Fraction* selected = SelectedFraction();
    if (!selected) {
        Log::Warning("No country chosen yet");
        return;
    }
    // A copy: handing a province over adds it to the player's list, which may be this one.
    const std::vector<ProvincePtr> provinces = selected->Provinces;
    // Hands each province that has a region to fraction 0, the player's. The copy keeps the loop
    // valid while the lists change.
    for (const ProvincePtr& province : provinces)
        if (province && province->ParentRegion) province->ParentRegion->SaveChanges(*province, 0);
    // The country's land is written first and the tutorial's end last: a run that ends in
    // between opens on the selection again instead of on a map without the chosen country.
    SaveProvinceSystem::Save();
    const BodySkinPtr flag = ChosenFlag();
    const auto& flags = SkinArray::AllFlags;
    // The flag is given by its place in AllFlags, so the third flag is opened as 2. If it is not
    // found, or there is no unlocker, the error is logged and saving goes on.
    const auto at = std::find(flags.begin(), flags.end(), flag);
    if (at != flags.end() && SkinUnlocker::Instance)
        SkinUnlocker::Instance->OpenFlag(int(at - flags.begin()), true);
    else
        Log::Error("The chosen flag could not be given to the player");
    Engine& engine = GetEngine();
    AnalyticEventDispatcher::ReportEvent("tutorial_start", {{"tutorial_stage", 0}});
    engine.Saves().SaveBool(MoveToMenu::c_fracSelectedKey, true);
    engine.Saves().SaveBool(WorldMapKeys::TutorEnd, true);
    Log::Info("Saved");
    engine.Prefs().Save();
    // The next scene is found by its index, so the map must directly follow the selection in the
    // scene order.
    engine.Scenes().LoadScene(engine.Scenes().ActiveIndex() + 1);
}
