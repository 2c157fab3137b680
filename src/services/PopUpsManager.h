// The one queue of the world map's modal windows: shows them one at a time in the order they were
// queued and the next one when the current one closes, skipping those that refuse to open.
// Whenever no window is on screen, none is waiting, unless a full window of its own (the skin
// menu) holds the queue: then the windows wait for it to close rather than open under it.
#pragma once

#include <deque>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/PopUp.h"

class PopUpsManager final : public Component {
public:
    // The live manager, which the static operations act on.
    static inline Ref<PopUpsManager> _intstance;

    // Windows waiting; the one on screen is not counted.
    static int PopUpsCount();
    // Queues a window and shows it at once when nothing is on screen. A window may be queued
    // more than once.
    static void ToQueue(PopUp& popUp);
    // Closes the window on screen and shows the next. Every handler that ends a window calls
    // this exactly once.
    static void ClosePopUp();
    // Drops the waiting windows; the one on screen stays.
    static void ClearPopUpsQueue();
    // A full window opens or closes: while it is open only windows that show over it open; the
    // others wait and the first of them opens when it closes.
    static void Hold();
    static void Release();

    void Init() { _intstance = this; }
    void Open();
    void Close();
    void ClearQueue() { PopUpQueue.clear(); }

    PopUp* CurrentPopUp() const { return _currentPopUp.Get(); }

    std::deque<Ref<PopUp>> PopUpQueue;

private:
    void Awake() override { Init(); }
    void ShowNext();
    bool MayShow(const Ref<PopUp>& popUp) const;

    Ref<PopUp> _currentPopUp;
    bool _held = false;
};
