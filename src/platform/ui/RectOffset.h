// Space kept free inside a layout group's rectangle, in reference pixels per side.
#pragma once

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};
