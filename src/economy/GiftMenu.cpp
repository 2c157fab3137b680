/*
 * Paints the gift bar's marks and, on the new-level event, decides whether a gift is due, waits a
 * moment and gives the next window its turn. Two stored numbers remember the level last served and
 * the window last reached. The count to take is a divisor, so it must not be zero.
 */
#include "economy/GiftMenu.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Image.h"
#include "services/PopUpsManager.h"
#include "worldmap/model/Level.h"

void GiftMenu::Awake() {
    if (_onNewLevelEvent)
        _onNewLevel = _onNewLevelEvent->AddListener([self = Ref<GiftMenu>(this)] {
            if (self) self->OpenElements();
        });
    // The offset is left out on waking: level 4 with a count of 3 paints one mark, and the event
    // then paints two.
    ColourElements(Level::Current() % _countToTake);
}

void GiftMenu::OnDestroy() {
    if (_onNewLevelEvent) _onNewLevelEvent->RemoveListener(_onNewLevel);
}

void GiftMenu::ColourElements(int count) {
    for (int i = 0; i < count && size_t(i) < _giftElements.size(); ++i)
        if (_giftElements[size_t(i)]) _giftElements[size_t(i)]->color = _openElementColor;
}

void GiftMenu::OpenElements() {
    const int level = Level::Current();
    const int marks = (level + _levelOffset) % _countToTake;
    if (int(_giftElements.size()) < marks) throw GameError("Out of bounds, in gift elements array");
    if (level >= _levelOffset) ColourElements(marks);
    // With a count of 3 and an offset of 1, gifts fall on levels 2, 5, 8 and so on.
    if (level <= 1 || (level + _levelOffset) % _countToTake != 0) return;
    if (GetEngine().Prefs().GetInt(c_takenAtLevelKey, 0) == level) return;
    StartRoutine(OpenAfterDelay(level));
}

Routine GiftMenu::OpenAfterDelay(int level) {
    co_await Wait::Seconds(c_openDelay);
    OpenGiftBonus();
    // Written after the opening, so a routine cut off during the delay leaves the gift still due
    // at this level.
    GetEngine().Prefs().SetInt(c_takenAtLevelKey, level);
}

// Windows that show themselves while they prepare (the priced events) stay up when they then
// refuse; out of the queue nothing could close one, so it is hidden again, as the queue hides a
// window it skips.
bool GiftMenu::Agrees(PopUp& popUp) {
    if (popUp.TryOpen()) return true;
    const PopUpsManager* queue = PopUpsManager::_intstance.Get();
    if (!queue || queue->CurrentPopUp() != &popUp) popUp.GetObject().SetActive(false);
    return false;
}

void GiftMenu::OpenGiftBonus() {
    const int n = int(_popUps.size());
    if (n == 0) {
        if (_extraPopUp && _extraPopUp->TryOpen()) PopUpsManager::ToQueue(*_extraPopUp);
        return;
    }
    SaveStore& saves = GetEngine().Saves();
    int i = std::max(0, saves.LoadInt(c_lastPopUpKey, 0));
    bool agreed = false;
    // From a stored index below n, the limit allows at least n + 2 tries, so each window is asked
    // before giving up.
    do {
        // Stepping first starts after the stored window: with three windows and 2 stored, i
        // becomes 3 and index 0 is tried.
        ++i;
        const Ref<PopUp>& next = _popUps[size_t(i % n)];
        agreed = next && Agrees(*next);
    } while (!agreed && i <= 2 * n);
    if (!agreed && _extraPopUp) {
        PopUpsManager::ToQueue(*_extraPopUp);
        _extraPopUp->TryOpen();
    }
    if (const Ref<PopUp>& chosen = _popUps[size_t(i % n)]) PopUpsManager::ToQueue(*chosen);
    saves.SaveInt(c_lastPopUpKey, i % n);
}
