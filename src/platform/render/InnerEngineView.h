// Shows another engine's frame (its world and its interface) in place of this scene's world,
// under this scene's interface: a battle played again in an engine of its own shows through it
// while the scene's own controls stay on top. The front end paints the view of the scene while
// it is active and enabled and has an engine to show.
#pragma once

#include "platform/core/Component.h"

class Engine;

class InnerEngineView final : public Component {
public:
    // Owned by whoever runs it; null shows the scene's own world.
    Engine* engine = nullptr;

    // The engine whose world and interface the scene shows under its own, or null.
    static Engine* Shown(Engine& outer);
};
