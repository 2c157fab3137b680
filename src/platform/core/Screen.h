// The size of the game's screen in pixels. The window sets it; headless runs keep the default
// portrait phone size, which is also the UI's reference canvas.
#pragma once

struct Screen {
    int width = 1080;
    int height = 1920;
    float Aspect() const { return height > 0 ? float(width) / float(height) : 1.f; }
};
