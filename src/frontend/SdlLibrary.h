// Starts and stops SDL with its image and font libraries for the lifetime of one object, with
// or without a video device (the offscreen screenshot needs none).
#pragma once

class SdlLibrary {
public:
    enum class Video { Window, Offscreen };

    // Throws GameError with SDL's message when a library does not start.
    explicit SdlLibrary(Video video);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // Whether a window can be opened here (a display is set and SDL's video starts on it).
    static bool DisplayAvailable();

private:
    unsigned _subsystems;
};
