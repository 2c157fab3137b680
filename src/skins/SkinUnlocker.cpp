#include "skins/SkinUnlocker.h"

#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "skins/SkinArray.h"
#include "skins/SkinSaver.h"

void SkinUnlocker::Start() {
    SkinArray::Init();
    Instance = this;
}

int SkinUnlocker::UnlockedFlags() {
    return int(SkinArray::UnlockedFlags.size());
}

bool SkinUnlocker::OpenFlag(int id, bool needSetSkin) {
    SkinArray::Init();
    if (needSetSkin) SkinSaver::SetSavedBodyId(id);
    if (id < 0 || size_t(id) >= SkinArray::AllFlags.size()) return false;
    if (size_t(UnlockedFlags()) >= SkinArray::AllFlags.size() || SkinSaver::IsUnlockedFlag(id))
        return false;
    SkinSaver::SavedBodyFlags().push_back(id);
    SkinSaver::Save();
    SkinArray::UnlockedFlags.push_back(SkinArray::AllFlags[size_t(id)]);
    OnNewSkinUnlocked.Invoke();
    return true;
}

// One write of the save file for the whole set instead of one per flag.
void SkinUnlocker::OpenAllFlags() {
    SkinArray::Init();
    SaveStore::Batch batch(GetEngine().Saves());
    const int worn = SkinSaver::SavedBodyId();
    for (size_t id = 0; id < SkinArray::AllFlags.size(); ++id)
        if (!SkinSaver::IsUnlockedFlag(int(id))) OpenFlag(int(id), true);
    SkinSaver::SetSavedBodyId(worn);
}
