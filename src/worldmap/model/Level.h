// The level counter: won battles plus provinces taken without a battle. It picks the balance row
// and gates the battle AI on the first level.
#pragma once

class Level {
public:
    // Far beyond any campaign, low enough that nothing counted per level can overflow.
    static constexpr int c_highest = 1'000'000;

    // The preference "Level", 0 when absent, held to 0 … c_highest.
    static int Current();
    static void SetCurrent(int level);
};
