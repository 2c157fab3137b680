// The one place that unlocks a flag, hat or face: the stored id list, the catalogue's unlocked
// list, the analytics report and the unlock event go together. Also draws random locked skins
// and shows the player's new look on a preview ball.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Node;
class SceneObject;
class SkinContainer;
class IAnalyticSkinTrack;

class SkinUnlocker final : public Component {
public:
    static inline Ref<SkinUnlocker> Instance;
    // Raised after every successful unlock; lives for the whole process.
    static inline Event<> OnNewSkinUnlocked;

    // Set in the scene: the new-look window and its preview ball.
    Ref<Node> _node;
    Ref<SkinContainer> _skinSystem;
    Ref<SceneObject> _skinTakeMenu;
    // Packs switch the window off around their unlocks.
    bool ShowMenu = true;

    // The sizes of the catalogue's unlocked lists.
    static int UnlockedFlags();
    static int UnlockedHats();
    static int UnlockedFaces();

    // Unlocks one skin by catalogue id; true when something was unlocked. `needSetSkin` wears
    // the flag even when it was unlocked already. An id outside the catalogue is refused.
    bool OpenFlag(int id, bool needSetSkin);
    bool OpenHat(int id);
    bool OpenFace(int id);
    // Unlocks every locked flag; the worn flag stays as it was.
    void OpenAllFlags();
    // A locked hat or a locked face, even odds.
    void OpenRnadom();
    // A uniformly drawn locked id; -1 when every one is unlocked.
    int GetLockedHat();
    int GetLockedFace();
    // Fills `ids` with distinct locked flag ids, drawn uniformly; entries past the number of
    // locked flags keep their value.
    void GetLockedFlag(std::span<int> ids);
    // Dresses the preview ball in the worn skin and, if ShowMenu, opens the new-look window.
    void CurrentAppearance();

private:
    void Start() override;
    int DrawOne(std::vector<int> ids);

    Ref<IAnalyticSkinTrack> _analyticSkinTrack;
};
