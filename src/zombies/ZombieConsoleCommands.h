// The debug console's zombie commands: "zombies FRACTION REGION" starts the outbreak at once with
// the zombie fraction owning the whole region, and reloads the map so the zombies plan.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Region;

class ZombieConsoleCommands final : public Component {
public:
    static constexpr const char* c_spreadCommand = "zombies";

    // "FRACTION REGION": a zombie fraction id and a region's name. GameError when either is wrong.
    void Spread(const std::string& arguments);

private:
    void Awake() override;
    void OnDestroy() override;
    // Once the map is up: the region becomes the fraction's, the outbreak flag is stored, the map
    // is written and loaded again.
    static void SpreadOnMap(int fraction, const std::string& regionName);
    static Region* FindRegion(const std::string& name);
};
