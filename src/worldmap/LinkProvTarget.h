// One end of a region link: a province named by its region and its index there, with the lock
// and open signs standing on it.
#pragma once

#include "platform/core/Ref.h"
#include "worldmap/model/Province.h"

class Region;
class SceneObject;

struct LinkProvTarget {
    Ref<Region> Reg;
    int ProvId = 0;
    // Shown while the link is not the player's, and while it is.
    Ref<SceneObject> Lock;
    Ref<SceneObject> Open;

    // The province at ProvId of Reg; null when the end names none.
    ProvincePtr GetProv() const;
    // The open sign when the link's owner is the player, else the lock.
    void SetStatus(int currentOwner) const;
    // Raises "Id out of province array" when ProvId names no province of Reg.
    void CheckProv() const;
};
