// The audio folder's index: the sample rate and, for every clip, its name, its file in the
// folder and its length in samples. Both the window's sound bank and a headless run read it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct AudioIndex {
    struct Clip {
        std::string name;
        std::filesystem::path file;  // in the folder
        size_t samples = 0;          // 0 when the index does not say
    };

    int sampleRate = 0;
    std::vector<Clip> clips;

    // <folder>/index.json; throws GameError when it cannot be opened or read.
    static AudioIndex Read(const std::filesystem::path& folder);
};
