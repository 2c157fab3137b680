// The pack window: packs handed to Open are shown one window each, in the order they came,
// through the pop-up queue; the window's watch-ad button opens the pack on screen.
#pragma once

#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"

class GenericPackOpenPopUp;
class PackUnlocker;
class PackUnlockerDisplay;

class GenericOpenPack final : public Component {
public:
    static inline Ref<GenericOpenPack> Instance;

    // Set in the scene.
    Ref<PackUnlockerDisplay> _display;
    Ref<PackUnlocker> _unlock;
    Ref<GenericPackOpenPopUp> _popUp;

    // Offers the pack: one more window in the queue.
    void Open(SkinPackPtr pack);
    // The next pack waiting goes on screen.
    void SetUpPopup();
    void Buy();

    const SkinPackPtr& Pack() const { return _pack; }

private:
    void Awake() override { Instance = this; }

    SkinPackPtr _pack;
    std::deque<SkinPackPtr> _packsQueue;
};
