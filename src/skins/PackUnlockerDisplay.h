// The pack window's display: hands the pack on screen to its pack display.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"

class SkinPackDisplay;

class PackUnlockerDisplay final : public Component {
public:
    Ref<SkinPackDisplay> _displayer;

    void Show(SkinPackPtr pack);
};
