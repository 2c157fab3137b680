/*
 * Offers two debug console commands that fill or empty the shelf, registered while the component
 * lives.
 */
#include "lootboxes/LBTester.h"

#include "lootboxes/Shelf.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

void LBTester::Awake() {
    DebugConsole& console = GetEngine().GetServices().console;
    console.AddCommand(c_addCommand, "Put a loot box on the shelf", [this] { AddLootBox(); });
    console.AddCommand(c_clearCommand, "Empty the loot box shelf", [this] { ClearShelf(); });
}

// The command handlers capture this component, so they must be gone before it is.
void LBTester::OnDestroy() {
    DebugConsole& console = GetEngine().GetServices().console;
    console.RemoveCommand(c_addCommand);
    console.RemoveCommand(c_clearCommand);
}

void LBTester::AddLootBox() {
    const LootBoxData box = LootBoxData::StartingAt(
        _lbName, _lbIcon, std::chrono::seconds(_secondsToOpen), GetEngine().Now());
    // A missing shelf and a shelf that refuses the box are both logged as a failure.
    const bool added = _shelf && _shelf->TryAddLootBox(box, true);
    Log::Info(added ? "Lootbox added" : "Failed to add lootbox");
}

void LBTester::ClearShelf() {
    if (_shelf) _shelf->ClearShelf();
}
