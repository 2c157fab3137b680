/*
 * Moves windows from a waiting queue to the single current place; the static calls act on the live
 * manager and do nothing without one. ShowNext picks a window and Open tries it; a refusal goes
 * through Close back to ShowNext, so the chain runs until a window opens or no permitted one is
 * left.
 */
#include "services/PopUpsManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

int PopUpsManager::PopUpsCount() {
    return _intstance ? int(_intstance->PopUpQueue.size()) : 0;
}

void PopUpsManager::ToQueue(PopUp& popUp) {
    if (!_intstance) return;
    PopUpsManager& manager = *_intstance;
    Log::Info("Pop up added to queue: " + popUp.GetObject().Name());
    manager.PopUpQueue.push_back(&popUp);
    if (manager._currentPopUp) {
        Log::Info(manager._currentPopUp->GetObject().Name());
        return;
    }
    manager.ShowNext();
}

void PopUpsManager::ClosePopUp() {
    if (_intstance) _intstance->Close();
}

void PopUpsManager::ClearPopUpsQueue() {
    if (_intstance) _intstance->ClearQueue();
}

void PopUpsManager::Hold() {
    if (_intstance) _intstance->_held = true;
}

void PopUpsManager::Release() {
    if (!_intstance) return;
    PopUpsManager& manager = *_intstance;
    manager._held = false;
    if (!manager._currentPopUp) manager.ShowNext();
}

// A window that refuses to open is closed again, which opens the next one.
void PopUpsManager::Open() {
    if (_currentPopUp && _currentPopUp->TryOpen())
        _currentPopUp->GetObject().SetActive(true);
    else
        Close();
}

void PopUpsManager::Close() {
    if (_currentPopUp) _currentPopUp->GetObject().SetActive(false);
    ShowNext();
}

void PopUpsManager::ShowNext() {
    const auto next = std::ranges::find_if(
        PopUpQueue, [this](const Ref<PopUp>& popUp) { return MayShow(popUp); });
    if (next == PopUpQueue.end()) {
        // A null current window is what lets ToQueue and Release start the queue again.
        _currentPopUp = nullptr;
        return;
    }
    _currentPopUp = *next;
    // Removed before Open, which can come back here through Close and must not find the same entry
    // again.
    PopUpQueue.erase(next);
    Open();
}

// Under a hold, with A waiting ahead of B and only B showing over it, B opens and A keeps its
// place. An empty reference passes too: Open cannot show it and moves on, which clears it from the
// queue.
bool PopUpsManager::MayShow(const Ref<PopUp>& popUp) const {
    return !_held || !popUp || popUp->ShowsOverHold;
}
