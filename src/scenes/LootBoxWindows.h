// The loot boxes of the world map: the shelf of three slots over the map with the dialog of a
// shelved box, the offer of a new box (and its full-shelf variant) queued after every few won
// battles, and the window that reveals a box's rewards. The map scene calls Make once while it
// is being built.
#pragma once

#include "platform/core/Ref.h"

class GameStateManager;
class LBTester;
class LootBoxDialogWindow;
class LootBoxManager;
class LootBoxOfferTrigger;
class LootBoxOfferWindow;
class LootBoxOpenedWindow;
class MenuSkinChoose;
class Scene;
class SceneObject;
class Shelf;
class SkinUnlocker;

namespace LootBoxWindows {
struct Parts {
    Ref<Shelf> shelf;
    Ref<LootBoxDialogWindow> dialog;
    Ref<LootBoxManager> manager;
    Ref<LootBoxOfferWindow> offer;
    Ref<SceneObject> overflow;
    Ref<LootBoxOpenedWindow> opened;
    Ref<LootBoxOfferTrigger> trigger;
    Ref<LBTester> tester;
};

Parts Make(Scene& scene, SkinUnlocker& unlocker, MenuSkinChoose& menu, GameStateManager& state);
}  // namespace LootBoxWindows
