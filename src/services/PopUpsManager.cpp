#include "services/PopUpsManager.h"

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

// A window that refuses to open is closed again, which opens the next one.
void PopUpsManager::Open() {
    if (_currentPopUp && _currentPopUp->TryOpen())
        _currentPopUp->GetObject().SetActive(true);
    else
        Close();
}

void PopUpsManager::Close() {
    if (_currentPopUp) _currentPopUp->GetObject().SetActive(false);
    if (PopUpQueue.empty()) {
        _currentPopUp = nullptr;
        return;
    }
    ShowNext();
}

void PopUpsManager::ShowNext() {
    _currentPopUp = PopUpQueue.front();
    PopUpQueue.pop_front();
    Open();
}
