#include "economy/SkinUpgrade.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

int SkinUpgrade::Count() {
    if (_count == -1) _count = GetEngine().Prefs().GetInt(c_countKey, 0);
    return _count;
}

void SkinUpgrade::SetCount(int count) {
    GetEngine().Prefs().SetInt(c_countKey, count);
    _count = count;
}
