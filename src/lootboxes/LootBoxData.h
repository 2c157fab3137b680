// One loot box on the shelf or being opened: its kind's name and picture, when it may be opened
// for free and how long it waits in all.
#pragma once

#include <chrono>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/render/Sprite.h"

class LootBoxData {
public:
    LootBoxData(std::string name, SpritePtr icon, DateTime whenWouldBeReady,
                std::chrono::seconds openTime)
        : Name(std::move(name)),
          Icon(std::move(icon)),
          WouldBeReadyAt(whenWouldBeReady),
          TotalTimeToOpen(openTime) {}
    // A box that starts waiting `now`.
    static LootBoxData StartingAt(std::string name, SpritePtr icon, std::chrono::seconds openTime,
                                  DateTime now) {
        return {std::move(name), std::move(icon), now.AddSeconds(double(openTime.count())),
                openTime};
    }

    std::string Name;
    SpritePtr Icon;
    DateTime WouldBeReadyAt;
    std::chrono::seconds TotalTimeToOpen;
};
