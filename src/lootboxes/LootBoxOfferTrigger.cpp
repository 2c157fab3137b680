/*
 * Keeps the count of wins in the preference store and spends one period of it on each offer
 * queued.
 */
#include "lootboxes/LootBoxOfferTrigger.h"

#include "events/PopUpsManager.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

void LootBoxOfferTrigger::CountWin() {
    PreferenceStore& prefs = GetEngine().Prefs();
    prefs.SetInt(c_wonBattlesKey, prefs.GetInt(c_wonBattlesKey, 0) + 1);
}

void LootBoxOfferTrigger::OfferIfDue() {
    PreferenceStore& prefs = GetEngine().Prefs();
    const int won = prefs.GetInt(c_wonBattlesKey, 0);
    if (_period <= 0 || won < _period || !_offer) return;
    // Subtracting keeps surplus wins: 4 won with a period of 3 leaves 1 towards the next offer.
    prefs.SetInt(c_wonBattlesKey, won - _period);
    PopUpsManager::ToQueue(*_offer);
}
