/*
 * Describes the flag, hat and face lists through one Kind template, so that a single Open()
 * performs the unlock for all three. Unlocking and drawing run SkinArray::Init() before they touch
 * those lists. Locked() compares the catalogue with the stored ids and feeds the random draws; an
 * empty draw gives -1, which InCatalogue() refuses. The scene's Start() publishes Instance and
 * finds the analytics tracker that Open() reports to.
 */
#include "skins/SkinUnlocker.h"

#include <algorithm>
#include <string>

#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "skins/IAnalyticSkinTrack.h"
#include "skins/SkinContainer.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"

namespace {

// What differs between unlocking a flag, a hat and a face.
template <typename Skin>
struct Kind {
    SkinType type;
    const char* name;
    // These are references, so a push through a Kind, even a const one, changes the catalogue's
    // and the saver's own lists.
    std::vector<Skin>& all;
    std::vector<Skin>& unlocked;
    std::vector<int32_t>& stored;
};

Kind<BodySkinPtr> Flags() {
    return {SkinType::flag, "flag", SkinArray::AllFlags, SkinArray::UnlockedFlags,
            SkinSaver::SavedBodyFlags()};
}
Kind<HatSkinPtr> Hats() {
    return {SkinType::hat, "hat", SkinArray::AllHats, SkinArray::UnlockedHats,
            SkinSaver::SavedBodyHats()};
}
Kind<FaceSkinPtr> Faces() {
    return {SkinType::face, "face", SkinArray::AllFaces, SkinArray::UnlockedFaces,
            SkinSaver::SavedBodyFaces()};
}

bool IsStored(const std::vector<int32_t>& stored, int id) {
    return std::find(stored.begin(), stored.end(), id) != stored.end();
}

template <typename Skin>
bool InCatalogue(const Kind<Skin>& kind, int id) {
    // A -1 from a draw with nothing left to unlock ends here, as a logged refusal.
    if (id >= 0 && size_t(id) < kind.all.size()) return true;
    Log::Error("No " + std::string(kind.name) + " " + std::to_string(id) + " to unlock");
    return false;
}

// The ids of the catalogue that are not unlocked, in ascending order.
template <typename Skin>
std::vector<int> Locked(const Kind<Skin>& kind) {
    std::vector<int> ids;
    for (int id = 0; id < int(kind.all.size()); ++id)
        if (!IsStored(kind.stored, id)) ids.push_back(id);
    return ids;
}

// The common steps: refuse what is unlocked already, report, store, list, tell.
template <typename Skin>
bool Open(const Kind<Skin>& kind, int id, IAnalyticSkinTrack* track) {
    if (!InCatalogue(kind, id)) return false;
    if (kind.unlocked.size() >= kind.all.size() || IsStored(kind.stored, id)) return false;
    if (track) track->UnlockNewSkin(kind.type);
    kind.stored.push_back(id);
    SkinSaver::Save();
    kind.unlocked.push_back(kind.all[size_t(id)]);
    // Raised last, so a listener already finds the skin in both the stored and the unlocked list.
    SkinUnlocker::OnNewSkinUnlocked.Invoke();
    return true;
}

}  // namespace

void SkinUnlocker::Start() {
    SkinArray::Init();
    Instance = this;
    _analyticSkinTrack = GetComponent<IAnalyticSkinTrack>();
    // Open() itself skips a null tracker, so an unlock made before Start() succeeds but goes
    // unreported.
    if (!_analyticSkinTrack) throw GameError("Skin analytic is null");
}

int SkinUnlocker::UnlockedFlags() {
    return int(SkinArray::UnlockedFlags.size());
}
int SkinUnlocker::UnlockedHats() {
    return int(SkinArray::UnlockedHats.size());
}
int SkinUnlocker::UnlockedFaces() {
    return int(SkinArray::UnlockedFaces.size());
}

bool SkinUnlocker::OpenFlag(int id, bool needSetSkin) {
    SkinArray::Init();
    // Checked before Open() does it again, because the next line would save a bad id as the worn
    // flag, and SkinSystem's at() lookup would throw on it.
    if (!InCatalogue(Flags(), id)) return false;
    // Worn before the unlock, so that listeners of OnNewSkinUnlocked already see the new flag as
    // the chosen one.
    if (needSetSkin) SkinSaver::SetSavedBodyId(id);
    return Open(Flags(), id, _analyticSkinTrack.Get());
}

bool SkinUnlocker::OpenHat(int id) {
    SkinArray::Init();
    return Open(Hats(), id, _analyticSkinTrack.Get());
}

bool SkinUnlocker::OpenFace(int id) {
    SkinArray::Init();
    return Open(Faces(), id, _analyticSkinTrack.Get());
}

// One write of the save file for the whole set instead of one per flag.
void SkinUnlocker::OpenAllFlags() {
    SkinArray::Init();
    SaveStore::Batch batch(GetEngine().Saves());
    const int worn = SkinSaver::SavedBodyId();
    // Each OpenFlag() also wears its flag, hence the saved id put back afterwards. Locked()
    // returns a copy, so the stored list can grow during the loop.
    for (int id : Locked(Flags())) OpenFlag(id, true);
    SkinSaver::SetSavedBodyId(worn);
}

void SkinUnlocker::OpenRnadom() {
    if (GetRandom().Value() > 0.5f)
        OpenHat(GetLockedHat());
    else
        OpenFace(GetLockedFace());
}

int SkinUnlocker::DrawOne(std::vector<int> ids) {
    if (ids.empty()) return -1;
    return ids[size_t(GetRandom().Range(0, int(ids.size())))];
}

int SkinUnlocker::GetLockedHat() {
    SkinArray::Init();
    return DrawOne(Locked(Hats()));
}

int SkinUnlocker::GetLockedFace() {
    SkinArray::Init();
    return DrawOne(Locked(Faces()));
}

void SkinUnlocker::GetLockedFlag(std::span<int> ids) {
    SkinArray::Init();
    std::vector<int> left = Locked(Flags());
    for (int& slot : ids) {
        if (left.empty()) return;
        const size_t pick = size_t(GetRandom().Range(0, int(left.size())));
        slot = left[pick];
        // Taking the drawn id out prevents repeats: from {2, 5, 7}, pick 1 yields 5 and leaves {2,
        // 7} for the next slot.
        left.erase(left.begin() + std::ptrdiff_t(pick));
    }
}

void SkinUnlocker::CurrentAppearance() {
    // Without a ball or a skin system the dressing is skipped, but the window below can still
    // open.
    if (_node && _skinSystem)
        _node->SetPainter(_skinSystem->GenerateComplect(
            SkinSaver::SavedBodyId(), SkinSaver::SavedHatId(), SkinSaver::SavedFaceId()));
    if (ShowMenu && _skinTakeMenu) _skinTakeMenu->SetActive(true);
}
