/*
 * Each handler ignores its event data and writes a fixed text to the debug log, changing no state.
 */
#include "worldmap/MapMoveLock.h"

#include "platform/core/Log.h"

void MapMoveLock::OnBeginDrag(const PointerEventData&) {
    Log::Debug("Begin drag");
}
void MapMoveLock::OnPointerDown(const PointerEventData&) {
    Log::Debug("Down");
}
void MapMoveLock::OnPointerUp(const PointerEventData&) {
    Log::Debug("Up");
}
