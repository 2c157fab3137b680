// The level counter: won battles plus provinces taken without a battle. It picks the balance row
// and gates the battle AI on the first level.
#pragma once

class Level {
public:
    // The preference "Level", 0 when absent.
    static int Current();
    static void SetCurrent(int level);
};
