// The painters of the world map and its battles: one complect per world-map fraction (the
// player's from the chosen flag, hat and face, the others from their packs), the neutral painter
// and the battle vikings'. Gives every battle node its painter and repaints it when it changes
// hands; raises OnSkinUpdate when the player's skin changes.
#pragma once

#include <utility>
#include <vector>

#include "battle/IBattleSkins.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "skins/SkinContainer.h"
#include "skins/catalogue/FractionComplect.h"
#include "skins/catalogue/SkinPack.h"

class Node;
class SceneObject;
namespace Tamber::Balance {
class GameManager;
}

class SkinSystem final : public SkinContainer, public IBattleSkins {
public:
    static constexpr const char* c_dataAsset = "Data/skins";

    static inline Ref<SkinSystem> _instance;
    // Raised after the player's skin changed; lives for the whole process.
    static inline Event<> OnSkinUpdate;

    // Set in the scene (ApplyDesignerValues takes them from the skins data).
    FractionComplectPtr _nuteralSkin = std::make_shared<FractionComplect>();
    SkinPackPtr _vikingPack;
    Ref<Tamber::Balance::GameManager> _manager;

    // One painter per world-map fraction, indexed by fraction id.
    std::vector<FractionComplectPtr> Complects;

    // Sets the neutral painter and the battle vikings' pack from the skins data asset.
    void ApplyDesignerValues();

    // Builds the painters afresh and dresses the battle's nodes.
    void StartSystem() override;

    // The painter of a battle fraction id: a new one from the vikings' pack for 999, the neutral
    // one below 0, else Complects[id]. `useHatFace` changes nothing; callers pass it anyway.
    static FractionComplectPtr GetSkin(int fraction, bool useHatFace = false);
    // Flag `bodySkin` with the plain hat and face.
    static FractionComplectPtr GenerateSkinFromBody(BodySkinPtr bodySkin);
    // Rebuilds the player's painter from the stored choice and raises OnSkinUpdate.
    static void UpdatePlayerSkin();
    void UpdatePlayerSkinLocal();
    Color GetPlayerColor() const;
    // Any flag and face; a hat only half of the time, else the plain one.
    FractionComplectPtr GenerateRandomComplect();
    // Tints the stage decorations (the objects of each stage's States) in a paler `color`.
    static void PaintStates(const std::vector<std::vector<Ref<SceneObject>>>& stageStates,
                            Color color);

    void Awake() override;

private:
    FractionComplectPtr Painter(int fraction) const;
    void DressNodes();
    void TakeTerritoryPalette();
    void ForgetNodeListeners();

    std::vector<std::pair<Ref<Node>, ListenerHandle>> _nodeListeners;
};
