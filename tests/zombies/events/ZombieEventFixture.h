// The world map with its map events, the zombie directory with the two zombie AIs and the
// outbreak's windows as the game's scene builds them, on a small hand-made map that the test
// lays out before opening it: the fraction list reaches the two zombie fractions, 67 and 68.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../../events/MapEventFixture.h"
#include "scenes/ZombieEventWindows.h"
#include "zombies/ZombieFractionsHandler.h"

class ZombieEventFixture : public MapEventFixture {
public:
    static constexpr int c_zombies = 67;
    static constexpr int c_strain = 68;

protected:
    // The player's five provinces in "Home"; the first zombies' two in "Plague", beside a
    // province of country 1; a country 1 and country 2 region far off.
    ZombieEventFixture();

    // The map opened with the outbreak already begun, its start's listeners all run.
    void OpenWithOutbreak();
    // Lets every listener of the map's start run: they run one a frame.
    void SettleStart() { Frames(20); }
    ZombieFractionsHandler& Handler() { return *ZombieFractionsHandler::Instance; }
    std::vector<ProvincePtr> Owned(int fraction) {
        return Campaign().Fractions.at(size_t(fraction)).Provinces;
    }
    // The names of the analytics events sent so far, oldest first.
    std::vector<std::string> Reported();

    ZombieEventWindows::Parts zombies;
    // Changes the designer's values of the outbreak's windows as every load makes them.
    std::function<void(ZombieEventWindows::Parts&)> tune;
};
