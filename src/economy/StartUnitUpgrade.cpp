#include "economy/StartUnitUpgrade.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

int StartUnitUpgrade::Count() const {
    return GetEngine().Prefs().GetInt("StartUnit_Upgrade", 0);
}
