#include "worldmap/MapMoveLock.h"

#include "platform/core/Log.h"

void MapMoveLock::OnBeginDrag(const PointerEventData&) {
    Log::Info("Begin drag");
}
void MapMoveLock::OnPointerDown(const PointerEventData&) {
    Log::Info("Down");
}
void MapMoveLock::OnPointerUp(const PointerEventData&) {
    Log::Info("Up");
}
