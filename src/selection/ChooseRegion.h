// One country's ball on the selection map: it wears the country's pack and reports a tap on it
// with the country's fraction id and the flag it shows.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/RegionBase.h"

class Node;
class SortingGroup;
class StartBallZoom;

class ChooseRegion final : public RegionBase {
public:
    // Set by the ball template.
    Ref<StartBallZoom> Zoomer;
    Ref<Node> ShowNode;
    Ref<SortingGroup> BallSortingGroup;

    int FractionToCopy = -1;
    SkinPackPtr pack;
    BodySkinPtr ShowSkin;
    Event<int, BodySkinPtr> OnSelected;

    // Dresses the ball in its pack.
    void UpdateSkin();
    void Check() override;
    // Whether the ball stands for a fraction of the list.
    bool ProvCheck() const;
    // The flag the ball shows now.
    SpritePtr CurrentFlag() const;

private:
    void Awake() override;
};
