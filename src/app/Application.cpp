#include "app/Application.h"

#include <iostream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace Application {
int Main(int, char**) {
    Engine engine;
    engine.RunSeconds(1);
    Log::Info("borderfall: ran one second headless");
    return 0;
}
}  // namespace Application
