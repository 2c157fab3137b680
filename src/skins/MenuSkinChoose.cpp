/*
 * Keeps three things in line: the ids saved by `SkinSaver`, the pieces on `fractionComplect` and
 * the positions that drive the buttons. A step goes through a Change method, which moves the
 * position, has `GetSkin` save the choice and raise the event, and then calls a Check method that
 * repaints from the saved id. Two numberings meet here: saved ids index the whole catalogue,
 * positions index the unlocked lists, and the two must not be mixed.
 */
#include "skins/MenuSkinChoose.h"

#include <algorithm>

#include "battle/Node.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"

namespace {

template <typename Skin>
int PositionOf(const std::vector<Skin>& list, const Skin& skin) {
    const auto it = std::find(list.begin(), list.end(), skin);
    return it == list.end() ? -1 : int(it - list.begin());
}

// The catalogue entry behind a piece handed over by address.
template <typename Skin>
Skin InCatalogue(const std::vector<Skin>& all, const SkinElement* piece) {
    const auto it =
        std::find_if(all.begin(), all.end(), [piece](const Skin& s) { return s.get() == piece; });
    return it == all.end() ? nullptr : *it;
}

void SetUsable(const Ref<Button>& button, bool usable) {
    if (button) button->interactable = usable;
}

// The rules shared by the three pairs of buttons; `allowed` false holds both back.
void SetStepButtons(const Ref<Button>& prev, const Ref<Button>& next, int position,
                    int unlockedCount, int catalogueCount, bool allowed = true) {
    SetUsable(prev, allowed && position > 0);
    // With 3 of 10 unlocked, position 2 disables next, since 2 < 2 fails, and position 0 disables
    // previous. At -1 previous is off, but next stays usable as long as anything is unlocked.
    SetUsable(next, allowed && position < unlockedCount - 1 && position < catalogueCount - 1);
}

// The new position, or -1 when the step leaves the list.
int Step(int position, int value, size_t count) {
    const int next = position + value;
    // In a list of 3, a step of 1 from position 2 gives 3 and is refused; from -1 it gives 0, the
    // first unlocked piece.
    return next >= 0 && size_t(next) < count ? next : -1;
}

}  // namespace

void MenuSkinChoose::Start() {
    SkinArray::Init();
    const int count = FlagCount();
    bool anyLocked = false;
    for (int id = 0; id < count; ++id) anyLocked |= !SkinSaver::IsUnlockedFlag(id);
    if (anyLocked) {
        if (SkinUnlocker::Instance)
            SkinUnlocker::Instance->OpenAllFlags();
        else
            Log::Warning("No skin unlocker: the skin menu leaves the locked flags locked");
    }
    // Comes after the unlocking, so that the positions are looked up in the lists as it leaves
    // them.
    UpdateSkin();
}

void MenuSkinChoose::UpdateSkin() {
    SkinArray::Init();
    // The saved id is used directly as an index, so it must be a valid place in the catalogue; the
    // same holds for the hat and the face.
    const BodySkinPtr& body = _bodySkins()[size_t(SkinSaver::SavedBodyId())];
    const HatSkinPtr& hat = _hatSkins()[size_t(SkinSaver::SavedHatId())];
    const FaceSkinPtr& face = _faceSkins()[size_t(SkinSaver::SavedFaceId())];
    fractionComplect->SetFractionSkin(body);
    fractionComplect->SetFractionHat(hat);
    fractionComplect->SetFractionFace(face);
    flagId = PositionOf(SkinArray::UnlockedFlags, body);
    hatId = PositionOf(SkinArray::UnlockedHats, hat);
    faceId = PositionOf(SkinArray::UnlockedFaces, face);
    // The flag's check covers the hat and the face, and keeps them unusable while the worn
    // flag is locked.
    CheckBody();
    if (_menuNode) _menuNode->SetPainter(fractionComplect);
}

bool MenuSkinChoose::IsWornFlagUnlocked() const {
    return SkinSaver::IsUnlockedFlag(SkinSaver::SavedBodyId());
}

void MenuSkinChoose::SetFlagButtons() {
    // Leaves `allowed` at true, so the player can still step away from a worn flag that is locked.
    SetStepButtons(PrevBody, NextBody, flagId, SkinUnlocker::UnlockedFlags(), FlagCount());
}

// Hats and faces change only over an unlocked flag.
void MenuSkinChoose::SetHatButtons() {
    SetStepButtons(PrevHat, NextHat, hatId, SkinUnlocker::UnlockedHats(), HatCount(),
                   IsWornFlagUnlocked());
}

void MenuSkinChoose::SetFaceButtons() {
    SetStepButtons(PrevFace, NextFace, faceId, SkinUnlocker::UnlockedFaces(), FaceCount(),
                   IsWornFlagUnlocked());
}

void MenuSkinChoose::CheckBody() {
    fractionComplect->SetFractionSkin(_bodySkins()[size_t(SkinSaver::SavedBodyId())]);
    SetFlagButtons();
    if (IsWornFlagUnlocked()) {
        CheckFace();
        CheckHat();
        return;
    }
    // Over a locked flag the hat and the face are not repainted; these calls see the lock
    // themselves and disable both pairs of buttons.
    SetHatButtons();
    SetFaceButtons();
}

void MenuSkinChoose::CheckHat() {
    fractionComplect->SetFractionHat(_hatSkins()[size_t(SkinSaver::SavedHatId())]);
    SetHatButtons();
}

void MenuSkinChoose::CheckFace() {
    fractionComplect->SetFractionFace(_faceSkins()[size_t(SkinSaver::SavedFaceId())]);
    SetFaceButtons();
}

void MenuSkinChoose::UpdateSwitchButtons() {
    // Works from the positions as they stand; when the saved ids were changed elsewhere,
    // `UpdateSkin` has to find the positions first.
    SetFlagButtons();
    SetHatButtons();
    SetFaceButtons();
}

void MenuSkinChoose::ChangeBody(int value) {
    const int next = Step(flagId, value, SkinArray::UnlockedFlags.size());
    // A refused step returns before anything is saved, repainted or raised.
    if (next < 0) return;
    flagId = next;
    // Saves the new flag before `CheckBody` reads the saved id back; the other way round the old
    // flag would be repainted.
    GetSkin(SkinArray::UnlockedFlags[size_t(flagId)].get());
    CheckBody();
}

void MenuSkinChoose::ChangeHat(int value) {
    const int next = Step(hatId, value, SkinArray::UnlockedHats.size());
    if (next < 0) return;
    hatId = next;
    GetSkin(SkinArray::UnlockedHats[size_t(hatId)].get());
    CheckHat();
}

void MenuSkinChoose::ChangeFace(int value) {
    const int next = Step(faceId, value, SkinArray::UnlockedFaces.size());
    if (next < 0) return;
    faceId = next;
    GetSkin(SkinArray::UnlockedFaces[size_t(faceId)].get());
    CheckFace();
}

void MenuSkinChoose::GetSkin(const SkinElement* skin) {
    if (!skin) return;
    // Flags are searched first, then hats, then faces, and the catalogue holding the address
    // decides which id is saved and which event is raised. A piece found in none of them changes
    // nothing.
    if (const BodySkinPtr body = InCatalogue(_bodySkins(), skin)) {
        fractionComplect->SetFractionSkin(body);
        // Saves the place in the catalogue, not in the unlocked list: the fifth catalogue flag,
        // unlocked second, is saved as 4 while `flagId` is 1.
        SkinSaver::SetSavedBodyId(PositionOf(_bodySkins(), body));
        // Raised after the save, so a listener that reads the saved id gets the new flag.
        OnChangeFlag.Invoke();
    } else if (const HatSkinPtr hat = InCatalogue(_hatSkins(), skin)) {
        fractionComplect->SetFractionHat(hat);
        SkinSaver::SetSavedHatId(PositionOf(_hatSkins(), hat));
        OnChangeHat.Invoke();
    } else if (const FaceSkinPtr face = InCatalogue(_faceSkins(), skin)) {
        fractionComplect->SetFractionFace(face);
        SkinSaver::SetSavedFaceId(PositionOf(_faceSkins(), face));
        OnChangeFace.Invoke();
    }
}

void MenuSkinChoose::RefreshWornFlag() {
    flagId = PositionOf(SkinArray::UnlockedFlags, _bodySkins()[size_t(SkinSaver::SavedBodyId())]);
    // A step of 0 stays in place yet runs the whole change: the flag is saved again, the event
    // raised and the buttons set. If the flag were still missing from the unlocked list, -1 plus 0
    // would be refused and none of this would happen.
    ChangeBody(0);
}
