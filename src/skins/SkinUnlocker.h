// The one place that unlocks skins. A stand-in holding what the debug commands need, unlocking
// flags; hats, faces, the random draws, the analytics hook and the new-look window come with
// the skin unlocking work.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class SkinUnlocker final : public Component {
public:
    static inline Ref<SkinUnlocker> Instance;
    // Raised after every successful unlock.
    static inline Event<> OnNewSkinUnlocked;

    static int UnlockedFlags();

    // Unlocks flag `id` (wearing it first when `needSetSkin`); false when it was unlocked
    // already or every flag is.
    bool OpenFlag(int id, bool needSetSkin);
    // Unlocks every locked flag; the worn flag stays as it was.
    void OpenAllFlags();

private:
    void Start() override;
};
