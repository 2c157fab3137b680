// Moves straight on to another scene behind the loading screen when its scene starts: for the
// scenes that only lead into the world map.
#pragma once

#include <string>

#include "platform/core/Component.h"

class SceneForwarder final : public Component {
public:
    // Set in the scene.
    std::string _sceneToLoad;

private:
    void Start() override;
};
