// Shows a pack's flag, hat and face on a ball of images.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"

class Image;

class SkinPackDisplay final : public Component {
public:
    SkinPackPtr Pack;
    // Set in the scene.
    Ref<Image> _hat;
    Ref<Image> _flag;
    Ref<Image> _faceEye;
    Ref<Image> _faceMounth;

    // A pack without a hat picture shows no hat.
    void Paint();
};
