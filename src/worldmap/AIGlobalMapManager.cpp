#include "worldmap/AIGlobalMapManager.h"

#include "platform/core/Log.h"

void AIGlobalMapManager::BotTurn() {
    Log::Info("AI TURN");
}
