// Clips the drawing, and the pointer hits, of everything below an element to its rectangle —
// the viewport of a scroll view.
#pragma once

#include "platform/core/Component.h"

class RectMask final : public Component {};
