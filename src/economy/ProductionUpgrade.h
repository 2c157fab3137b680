// The player's unit production upgrade. Holds what the battle reads, the production rate; the
// cost, the buy button and the rest of the upgrade come with the economy work.
#pragma once

class ProductionUpgrade {
public:
    // Units per second of the player's nodes: 1 + 0.05 per bought level.
    static float GetValue();
    // The bought level, stored under "Production_Upgrade".
    static int Count();
};
