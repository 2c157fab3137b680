#include "platform/input/WorldPointerRaycaster.h"

void WorldPointerRaycaster::Raycast(Vector2, std::vector<PointerHit>&) {}
