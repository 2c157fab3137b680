// A debug helper of the map: puts a box on the shelf that is ready in a few seconds, or clears
// the shelf, from the debug console ("lootbox.add", "lootbox.clear").
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Shelf;

class LBTester final : public Component {
public:
    static constexpr const char* c_addCommand = "lootbox.add";
    static constexpr const char* c_clearCommand = "lootbox.clear";

    // Set in the scene.
    std::string _lbName = "Common LootBox";
    SpritePtr _lbIcon;
    int _secondsToOpen = 10;
    Ref<Shelf> _shelf;

    void AddLootBox();
    void ClearShelf();

private:
    void Awake() override;
    void OnDestroy() override;
};
