/*
 * Drives one purchasable skin entry: the price objects it shows, the payment and the unlock.
 * `UpdateInfo` lets the skin process the element and then prints `Cost`; it runs for a new skin,
 * on `Init` and when the money changes. `TryBuyUpgrade` pays, marks the entry as bought, adds the
 * skin to the unlocked and stored lists, and saves.
 */
#include "skins/catalogue/SkinBuyElement.h"

#include <algorithm>

#include "economy/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Appends the piece to its unlocked list and its id to the stored list, unless it is there.
template <typename Skin>
bool Unlock(const std::vector<Skin>& all, std::vector<Skin>& unlocked, std::vector<int32_t>& stored,
            const SkinElement* piece, int id) {
    const auto it =
        std::find_if(all.begin(), all.end(), [piece](const Skin& s) { return s.get() == piece; });
    if (it == all.end()) return false;
    // A piece already unlocked leaves both lists alone, yet the result is still true: it means
    // that the piece belongs to this catalogue, not that it is new.
    if (std::find(unlocked.begin(), unlocked.end(), *it) == unlocked.end()) {
        unlocked.push_back(*it);
        stored.push_back(id);
    }
    return true;
}

}  // namespace

void SkinBuyElement::SetSkin(const SkinElement* skin) {
    _skin = skin;
    UpdateInfo();
}

void SkinBuyElement::SetADStatus(bool value) {
    _aDStatus = value;
    Show(_adObject, value);
}

void SkinBuyElement::SetCoinStatus(bool value) {
    _coinStatus = value;
    Show(_coinObject, value);
}

void SkinBuyElement::SetUseStatus(bool value) {
    _useStatus = value;
    Show(_useObject, value);
}

void SkinBuyElement::SetIsPurchased(bool value) {
    _isPurchased = value;
    // The coin price shows just while the skin is not purchased; the ad offer is hidden in both
    // cases.
    SetCoinStatus(!value);
    SetADStatus(false);
}

void SkinBuyElement::Init() {
    UpdateInfo();
    // A repeated call refreshes the entry but adds no second listener, as `_moneyListener` keeps a
    // single handle for removal.
    if (_listening) return;
    _moneyListener = Money::OnMoneyChange.AddListener([self = Ref<SkinBuyElement>(this)](int) {
        if (self) self->UpdateInfo();
    });
    _listening = true;
}

void SkinBuyElement::UpdateInfo() {
    if (_skin) _skin->ProcessUI(*this);
    if (_costText) _costText->SetText(std::to_string(Cost));
}

void SkinBuyElement::TryBuyUpgrade() {
    // Exactly the cost is enough: 100 coins against a cost of 100 pass and leave 0.
    if (Money::MoneyCount() < Cost) return;
    Money::SetMoneyCount(Money::MoneyCount() - Cost);
    UpdateInfo();
    // Set after `UpdateInfo`, so the purchased state has the last word over what the skin's
    // processing did to the element.
    _isPurchased = true;
    SetCoinStatus(false);
    SetADStatus(false);
    UnlockSkin();
    // Saved last, when the stored list already holds the new id.
    SkinSaver::Save();
}

void SkinBuyElement::UnlockSkin() {
    SkinArray::Init();
    // The chain stops at the first catalogue that holds the piece, so `ID` goes into the stored
    // list of that kind alone.
    Unlock(SkinArray::AllFlags, SkinArray::UnlockedFlags, SkinSaver::SavedBodyFlags(), _skin, ID) ||
        Unlock(SkinArray::AllHats, SkinArray::UnlockedHats, SkinSaver::SavedBodyHats(), _skin,
               ID) ||
        Unlock(SkinArray::AllFaces, SkinArray::UnlockedFaces, SkinSaver::SavedBodyFaces(), _skin,
               ID);
}

void SkinBuyElement::OnDestroy() {
    if (_listening) Money::OnMoneyChange.RemoveListener(_moneyListener);
}
