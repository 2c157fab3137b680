/*
 * Keeps its own queue of packs in step with the pop-up queue: an accepted pack adds one entry to
 * each, and an opening window takes the front pack.
 */
#include "skins/GenericOpenPack.h"

#include "events/PopUpsManager.h"
#include "skins/GenericPackOpenPopUp.h"
#include "skins/PackUnlocker.h"
#include "skins/PackUnlockerDisplay.h"

void GenericOpenPack::Open(SkinPackPtr pack) {
    if (!pack || !_popUp) return;
    _packsQueue.push_back(std::move(pack));
    PopUpsManager::ToQueue(*_popUp);
}

void GenericOpenPack::SetUpPopup() {
    // With nothing waiting, the previous pack stays current, and `Buy` still refers to it.
    if (_packsQueue.empty()) return;
    _pack = _packsQueue.front();
    _packsQueue.pop_front();
    if (_display) _display->Show(_pack);
}

void GenericOpenPack::Buy() {
    if (_unlock) _unlock->BuyPack(_pack);
}
