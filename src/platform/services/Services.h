// One of each outside service, as the engine owns them: the stand-ins on the desktop and in
// headless runs, the real ones in a phone build. Members that use others come after them, so
// they are destroyed first.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/IAdMediation.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IDevice.h"
#include "platform/services/IHaptics.h"
#include "platform/services/INotifications.h"
#include "platform/services/IPublisherKit.h"
#include "platform/services/IStoreReview.h"
#include "platform/services/StandInAdMediation.h"
#include "platform/services/StandInNotifications.h"
#include "platform/services/StandInPublisherKit.h"
#include "platform/services/StandInStoreReview.h"

struct ServiceSettings {
    StandInAdSettings ads;
    StandInPublisherSettings publisher;
    StandInReviewSettings review;
    std::string applicationVersion;
    bool debugBuild = false;
};

struct Services {
    // The preference that picks the stand-in ads' policy at the start of a run, by its name.
    static constexpr const char* c_adPolicyKey = "AdStandInPolicy";

    std::unique_ptr<IDevice> device;
    std::unique_ptr<IAnalytics> analytics;
    // The second analytics service, which receives the ad-impression events.
    std::unique_ptr<IAnalytics> impressions;
    std::unique_ptr<IAdMediation> ads;
    // The same SDK when it is the stand-in, whose policy the console and the preferences switch;
    // null in a phone build.
    StandInAdMediation* standInAds = nullptr;
    std::unique_ptr<IPublisherKit> publisher;
    std::unique_ptr<INotifications> notifications;
    // The same centre when it is the stand-in, whose permission prompt the game draws; null in a
    // phone build, where the phone draws its own.
    StandInNotifications* standInNotifications = nullptr;
    std::unique_ptr<IStoreReview> storeReview;
    std::unique_ptr<IHaptics> haptics;
    DebugConsole console;

    // The stand-ins, keeping their files in `dataFolder` and their report times from `clock`,
    // which must outlive them.
    static Services StandIns(const ServiceSettings& settings,
                             const std::filesystem::path& dataFolder, const Clock& clock);

    // The console's commands of the stand-ins; call once the services sit where they stay.
    void AddStandInCommands();

    // Moves the services on by one frame's real seconds; their callbacks run from here.
    void Update(double realSeconds);
};
