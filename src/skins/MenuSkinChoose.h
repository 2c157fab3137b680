// The skin menu: steps through the unlocked flags, hats and faces with previous and next buttons
// and shows the worn look on a preview ball. The steps follow the order the skins were unlocked
// in and do not wrap around.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "skins/SkinContainer.h"
#include "skins/catalogue/FractionComplect.h"

class Button;
class Node;
class SkinElement;

class MenuSkinChoose final : public SkinContainer {
public:
    // Set in the scene.
    Ref<Node> _menuNode;
    Ref<Button> PrevBody, NextBody, PrevHat, NextHat, PrevFace, NextFace;

    FractionComplectPtr fractionComplect = std::make_shared<FractionComplect>();

    // Raised when the worn flag, hat or face changes through the menu.
    Event<> OnChangeFlag;
    Event<> OnChangeHat;
    Event<> OnChangeFace;

    // Positions of the worn pieces in the unlocked lists; -1 when the worn one is not there.
    int flagId = -1;
    int hatId = -1;
    int faceId = -1;

    // Dresses the preview in the worn pieces and finds their positions afresh.
    void UpdateSkin();
    // Steps `value` places through the unlocked list; a step off either end is refused.
    void ChangeBody(int value);
    void ChangeHat(int value);
    void ChangeFace(int value);
    // Repaint the piece from the stored choice and set its buttons' usability.
    void CheckBody();
    void CheckHat();
    void CheckFace();
    // Wears `skin` (a flag, hat or face of the catalogue); nothing for none.
    void GetSkin(const SkinElement* skin);
    // Only the usability of the six buttons.
    void UpdateSwitchButtons();
    // After the worn flag was unlocked from outside: finds its new place in the unlocked list
    // before refreshing, since a flag that was locked had none.
    void RefreshWornFlag();

private:
    void Start() override;
    void SetFlagButtons();
    void SetHatButtons();
    void SetFaceButtons();
    bool IsWornFlagUnlocked() const;
};
