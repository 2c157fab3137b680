// Offers a loot box on the map after every few won battles: counts the wins in the preference
// store, since the map is built afresh after each battle, and queues the offer window when the
// map starts with enough wins counted.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PopUp;

class LootBoxOfferTrigger final : public Component {
public:
    static constexpr const char* c_wonBattlesKey = "LOOTBOX_WON_BATTLES";

    // Set in the scene.
    Ref<PopUp> _offer;
    int _period = 3;

    // A battle was won.
    void CountWin();
    // Queues the offer when a period of wins is complete, and starts the next period.
    void OfferIfDue();
};
