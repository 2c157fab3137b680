// The windows of the player services: the rate-us window of the world map (five stars, later,
// never), the data-consent panel that the boot scene puts up for the whole run until the
// player agrees, and the stand-in of the phone's notification permission prompt.
#pragma once

#include <string>

#include "platform/core/Math.h"

class GDRPSystem;
class NotificationPermissionPrompt;
class RateUsWindow;
class Scene;
class UiBuilder;
struct PlayerServicesSettings;

namespace PlayerServiceWindows {
constexpr int c_starCount = 5;

RateUsWindow& MakeRateUs(Scene& scene, const PlayerServicesSettings& settings);
// Made in the boot scene and kept across loads.
GDRPSystem& MakeConsent(Scene& scene, const PlayerServicesSettings& settings);
// Made in the boot scene and kept across loads; waits while `consent` is up.
NotificationPermissionPrompt& MakeNotificationPrompt(Scene& scene, GDRPSystem& consent);
// A button in `panel` that opens `url` in the browser.
void MakeLink(UiBuilder& panel, const char* name, const char* text, const std::string& url,
              Vector2 size, Vector2 offset);
}  // namespace PlayerServiceWindows
