// One reward icon: shows a won hat, face or flag on a ball, with an alpha for its fade-in.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "skins/catalogue/BodySkin.h"
#include "skins/catalogue/FaceSkin.h"
#include "skins/catalogue/HatSkin.h"

class CanvasGroup;
class Image;

class SkinVisualizer final : public Component {
public:
    // Set in the icon's template.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _hatIcon;
    Ref<Image> _eyeIcon;
    Ref<Image> _mouthIcon;
    Ref<Image> _flagIcon;
    // The flag a hat or a face is shown on.
    SpritePtr _defaultFlag;

    void Visualize(const HatSkin& hat);
    void Visualize(const FaceSkin& face);
    void Visualize(const BodySkin& body);
    void SetAlpha(float alpha);

private:
    void Awake() override;
    void ShowParts(bool hat, bool face);
};
