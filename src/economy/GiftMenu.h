// The gift bar of the map: three marks fill up level by level, and every third level a gift
// opens one of the gift windows in turn (a window that will not open now passes its turn on),
// or the fallback window when none will.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Image;
class PopUp;

class GiftMenu final : public Component {
public:
    static constexpr const char* c_takenAtLevelKey = "Gift-TakenAtLevel";
    static constexpr const char* c_lastPopUpKey = "POP_UP_LAST_ID";
    static constexpr double c_openDelay = 1;

    // Set in the scene.
    std::vector<Ref<Image>> _giftElements;
    Color _openElementColor = Color::White();
    int _countToTake = 3;
    int _levelOffset = 1;
    std::vector<Ref<PopUp>> _popUps;
    Ref<PopUp> _extraPopUp;
    // The once-per-level event, which the scene hands over before the bar wakes.
    Event<>* _onNewLevelEvent = nullptr;

    // Gives the next gift window its turn.
    void OpenGiftBonus();

private:
    void Awake() override;
    void OnDestroy() override;
    void OpenElements();
    void ColourElements(int count);
    Routine OpenAfterDelay(int level);
    bool Agrees(PopUp& popUp);

    ListenerHandle _onNewLevel;
};
