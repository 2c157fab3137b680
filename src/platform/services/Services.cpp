#include "platform/services/Services.h"

#include "platform/services/FileAnalytics.h"
#include "platform/services/StandInDevice.h"
#include "platform/services/StandInHaptics.h"
#include "platform/services/StandInNotifications.h"

Services Services::StandIns(const ServiceSettings& settings,
                            const std::filesystem::path& dataFolder, const Clock& clock) {
    Services s;
    s.device = std::make_unique<StandInDevice>(settings.applicationVersion);
    const auto analyticsFile = dataFolder / FileAnalytics::DefaultFileName;
    s.analytics = std::make_unique<FileAnalytics>(analyticsFile, "analytics", clock);
    s.impressions = std::make_unique<FileAnalytics>(analyticsFile, "impressions", clock);
    s.ads = std::make_unique<StandInAdMediation>(settings.ads);
    s.publisher =
        std::make_unique<StandInPublisherKit>(settings.publisher, *s.ads, *s.analytics,
                                              dataFolder / StandInPublisherKit::DefaultFileName);
    s.notifications = std::make_unique<StandInNotifications>(
        dataFolder / StandInNotifications::DefaultFileName, settings.grantNotificationPermission);
    s.storeReview = std::make_unique<StandInStoreReview>(settings.review, *s.device);
    s.haptics = std::make_unique<StandInHaptics>();
    return s;
}

void Services::Update(double realSeconds) {
    ads->Update(realSeconds);
    publisher->Update(realSeconds);
    storeReview->Update(realSeconds);
}
