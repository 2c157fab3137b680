/*
 * Gives the display its pack before painting, so `Paint` finds the new one; without a display it
 * does nothing.
 */
#include "skins/PackUnlockerDisplay.h"

#include "skins/SkinPackDisplay.h"

void PackUnlockerDisplay::Show(SkinPackPtr pack) {
    if (!_displayer) return;
    _displayer->Pack = std::move(pack);
    _displayer->Paint();
}
