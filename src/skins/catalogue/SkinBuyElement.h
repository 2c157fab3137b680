// A shop card that sells one skin piece. Holds the pictures a piece shows on it; the price and
// the buying come with the skin shop.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class SkinBuyElement final : public Component {
public:
    // Set in the card's template.
    Ref<Image> FlagImage;
    Ref<Image> MouthImage;
    Ref<Image> HatImage;
    Ref<Image> EyeImage;
};
