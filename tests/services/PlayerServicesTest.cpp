// The player services as a player meets them: when the rate-us window asks, the consent panel,
// the link buttons' addresses, and the store review behind a good rating.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../shell/ShellFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AudioSource.h"
#include "platform/services/INotifications.h"
#include "platform/services/Services.h"
#include "platform/services/StandInDevice.h"
#include "platform/ui/Button.h"
#include "services/AndroidNotifier.h"
#include "services/AudioChecker.h"
#include "services/GDRPSystem.h"
#include "services/LinkButton.h"
#include "services/RateUsSettingsButton.h"
#include "services/RateUsWindow.h"
#include "worldmap/model/Level.h"

namespace {
// Stored and scheduled times are compared with this moment exactly, so the game's clock has to
// read the same time throughout a test.
const DateTime c_now = DateTime::FromLocal(2026, 3, 10, 12);

class PlayerServices : public ShellFixture {
protected:
    static constexpr const char* c_storePage = "https://borderfall.example.com/store";

    PlayerServices() {
        // Set before NewRun, so that the run's services start out knowing the store page that
        // MoveToStore is expected to open.
        configureServices = [](ServiceSettings& services) {
            services.review.storePageAddress = c_storePage;
        };
        NewRun();
        Load(c_worldMapScene);
    }

    // Call it after the level and the saves are set. The view starts switched off, so Shown turns
    // true only when the window opens it, and the limits of level 4 and 3 days are the ones the
    // cases below count on.
    RateUsWindow& MakeRateUs() {
        SceneObject& view = scene().CreateObject("Rate Us Window");
        view.SetActive(false);
        auto& window = scene().CreateObject("Rate Us").AddComponent<RateUsWindow>();
        window._view = &view;
        window._minLevel = 4;
        window._daysBetweenShows = 3;
        // It starts, and the store answers its preparation of the review.
        Frames(2);
        return window;
    }
    bool Shown(RateUsWindow& window) { return window._view->ActiveSelf(); }
    StandInDevice& Device() { return dynamic_cast<StandInDevice&>(*engine().GetServices().device); }
};

// When the automatic window asks, and that the settings' button asks whatever the conditions.
struct RateUsCase {
    const char* name;
    int level;
    bool rated;
    std::optional<double> daysSinceAnswer;  // none: never acted on
    // True opens through TryOpenInGameView(true), false through the static Active, which applies
    // the conditions.
    bool fromSettings;
    bool shown;
};

class RateUsConditions : public PlayerServices, public testing::WithParamInterface<RateUsCase> {};

// The level and the saves are in place before the window is made, so it finds them however early
// it reads them.
TEST_P(RateUsConditions, OpenOnlyWhenTheyHold) {
    const RateUsCase& c = GetParam();
    Level::SetCurrent(c.level);
    saves().SaveBool(RateUsWindow::c_ratedKey, c.rated);
    // Without a value the key stays unwritten, as for a player who never answered. 3.0 days store
    // 7 March, and -1.0 stores 11 March, a day ahead of the clock.
    if (c.daysSinceAnswer)
        saves().SaveDateTime(RateUsWindow::c_lastShowKey, c_now.AddDays(-*c.daysSinceAnswer));
    RateUsWindow& window = MakeRateUs();
    if (c.fromSettings)
        window.TryOpenInGameView(true);
    else
        RateUsWindow::Active();
    EXPECT_EQ(Shown(window), c.shown);
}

// The cases stand on both sides of each limit: level 3 stays closed and level 4 opens, 2.99 days
// stay closed and 3.0 open. An answer dated in the future counts as less than three days ago. From
// the settings, neither a low level nor an earlier rating holds the window back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateUsConditions,
    testing::Values(RateUsCase{"Level3NeverAutomatic", 3, false, std::nullopt, false, false},
                    RateUsCase{"Level3FromSettings", 3, false, std::nullopt, true, true},
                    RateUsCase{"Level4FirstTime", 4, false, std::nullopt, false, true},
                    RateUsCase{"JustUnderThreeDaysAfterAnAnswer", 9, false, 2.99, false, false},
                    RateUsCase{"ThreeFullDaysAfterAnAnswer", 9, false, 3.0, false, true},
                    RateUsCase{"AlreadyRated", 9, true, std::nullopt, false, false},
                    RateUsCase{"AlreadyRatedFromSettings", 9, true, std::nullopt, true, true},
                    RateUsCase{"ClockMovedBack", 9, false, -1.0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerServices, AnsweringStoresTheTimeAndWaitsThreeDays) {
    // Level 5 is above the minimum of 4 and nothing was rated, so only the time stored below can
    // keep the window closed.
    Level::SetCurrent(5);
    RateUsWindow& window = MakeRateUs();
    window.SetLastShowRateUsTime();
    EXPECT_EQ(saves().LoadDateTime(RateUsWindow::c_lastShowKey, {}), c_now);
    RateUsWindow::Active();
    EXPECT_FALSE(Shown(window));
}

TEST_F(PlayerServices, AGoodRatingRunsTheStoreReviewAndStopsAsking) {
    RateUsWindow& window = MakeRateUs();
    // The review was prepared during the frames in MakeRateUs; without them there would be nothing
    // ready to show yet.
    EXPECT_TRUE(window.ReviewPrepared());
    window.OpenStoreView();
    // The store answers over the following frames, so the results are read only after them.
    Frames(2);
    EXPECT_TRUE(saves().LoadBool(RateUsWindow::c_ratedKey, false));
    // A prepared review is used up by showing it.
    EXPECT_FALSE(window.ReviewPrepared());
    EXPECT_TRUE(Log::Contains("Store review flow shown"));
    // The review ran inside the game, so no page was opened beside it.
    EXPECT_EQ(Device().LastOpenedAddress(), "");
}

TEST_F(PlayerServices, MovingToTheStoreOpensItsPageAndRemembersIt) {
    RateUsWindow& window = MakeRateUs();
    window.MoveToStore();
    // This mark is kept in the prefs as a number, unlike the rated flag, which is in the saves.
    EXPECT_EQ(prefs().GetInt(RateUsWindow::c_movedToStoreKey), 1);
    EXPECT_EQ(Device().LastOpenedAddress(), c_storePage);
    // The warning is logged even though the page opens.
    EXPECT_TRUE(Log::Contains("Link only for android", LogLevel::Warning));
}

TEST_F(PlayerServices, TheSettingsButtonGoesOnceThePlayerHasRated) {
    RateUsWindow& window = MakeRateUs();
    auto& button = scene().CreateObject("RateUs").AddComponent<RateUsSettingsButton>();
    Frames(1);
    button.Click();
    // The button opens the window without any level having been set for the test.
    EXPECT_TRUE(Shown(window));
    window.DisableRateUsForThisPlayer();
    // The button looks again only at intervals, so the wait runs a tenth of a second past one
    // interval to take in at least one check after the change.
    Seconds(RateUsSettingsButton::c_recheckSeconds + 0.1);
    EXPECT_FALSE(button.GetObject().ActiveSelf());
}

// The consent panel shows until the player agrees, and again when the ad SDK says consent
// applies to them.
struct ConsentCase {
    const char* name;
    bool accepted;
    // Without a value the ad SDK stays silent, and the panel is judged as the start left it.
    std::optional<ConsentDialogState> sdkSays;  // after the panel was put away
    bool shown;
};

class ConsentRule : public PlayerServices, public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentRule, ShowsUnlessAccepted) {
    const ConsentCase& c = GetParam();
    saves().SaveBool(GDRPSystem::c_acceptedKey, c.accepted);
    SceneObject& panel = scene().CreateObject("ConsentPanel");
    panel.SetActive(false);
    SceneObject& object = scene().CreateObject("Consent");
    // The object is off while the component is added and is switched on only once _panel is set,
    // so the component does not start up without its panel.
    object.SetActive(false);
    auto& consent = object.AddComponent<GDRPSystem>();
    consent._panel = &panel;
    object.SetActive(true);
    if (c.sdkSays) {
        // Put away first, so that only the SDK's answer can bring it back.
        panel.SetActive(false);
        engine().GetServices().ads->OnInitialized.Invoke(*c.sdkSays);
    }
    EXPECT_EQ(panel.ActiveSelf(), c.shown);
}

// Both Applies and Unknown bring the panel back, so doubt counts as a need to ask; DoesNotApply
// leaves it away. A stored consent outweighs even Applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentRule,
    testing::Values(
        ConsentCase{"FirstStart", false, std::nullopt, true},
        ConsentCase{"Accepted", true, std::nullopt, false},
        ConsentCase{"SdkSaysItApplies", false, ConsentDialogState::Applies, true},
        ConsentCase{"SdkDoesNotKnow", false, ConsentDialogState::Unknown, true},
        ConsentCase{"SdkSaysItDoesNotApply", false, ConsentDialogState::DoesNotApply, false},
        ConsentCase{"AcceptedAndSdkSaysItApplies", true, ConsentDialogState::Applies, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerServices, AcceptingStoresTheConsentAndTellsTheAdSdk) {
    SceneObject& panel = scene().CreateObject("ConsentPanel");
    SceneObject& object = scene().CreateObject("Consent");
    object.SetActive(false);
    auto& consent = object.AddComponent<GDRPSystem>();
    consent._panel = &panel;
    object.SetActive(true);
    // Time is stopped by hand, so the scale of 1 below can only come from Accept.
    engine().GetTime().timeScale = 0;
    consent.Accept();
    EXPECT_FALSE(panel.ActiveSelf());
    // The consent goes two ways: into the saves for later runs, and to the ad SDK for this one.
    EXPECT_TRUE(saves().LoadBool(GDRPSystem::c_acceptedKey, false));
    EXPECT_TRUE(engine().GetServices().ads->HasUserConsent());
    EXPECT_EQ(engine().GetTime().timeScale, 1);
}

// A link button's click opens web pages only.
struct LinkCase {
    const char* name;
    const char* url;
    bool opens;
};

class LinkOpening : public PlayerServices, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkOpening, OpensOnlyHttpAndHttps) {
    const LinkCase& c = GetParam();
    SceneObject& object = scene().CreateObject("PrivacyPolicy");
    Button& button = object.AddComponent<Button>();
    object.AddComponent<LinkButton>()._url = c.url;
    // The address is set before this frame, and the press comes after it, so the link button has
    // started by the time it is clicked.
    Frames(1);
    button.Press();
    // The device reports an empty address when nothing has been opened, which is what a refused
    // link must leave.
    EXPECT_EQ(Device().LastOpenedAddress(), c.opens ? c.url : "");
}

// The malformed address lacks the colon after https, so beginning with the right letters is not
// enough. The file and javascript addresses are well formed but have the wrong scheme.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkOpening,
    testing::Values(LinkCase{"Http", "http://borderfall.example.com/privacy", true},
                    LinkCase{"Https", "https://borderfall.example.com/terms", true},
                    LinkCase{"File", "file:///home/player/.ssh/id_rsa", false},
                    LinkCase{"Javascript", "javascript:alert(document.cookie)", false},
                    LinkCase{"Empty", "", false},
                    LinkCase{"Malformed", "https//borderfall.example.com", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A music player beside an audio checker stays silent from its start when music is off.
struct MusicCase {
    const char* name;
    std::optional<int> music;  // none: never switched
    bool plays;
};

class AudioCheck : public PlayerServices, public testing::WithParamInterface<MusicCase> {};

TEST_P(AudioCheck, SilencesTheMusicWhenSwitchedOff) {
    // Without a value the key is left unwritten, which differs from a stored 0 even though both
    // should play.
    if (GetParam().music) prefs().SetInt(AudioChecker::c_musicKey, *GetParam().music);
    SceneObject& object = scene().CreateObject("Music");
    // Both components are added while the object is off, so the checker wakes with the music
    // already beside it and can silence it from the start.
    object.SetActive(false);
    auto& music = object.AddComponent<AudioSource>();
    object.AddComponent<AudioChecker>();
    object.SetActive(true);
    EXPECT_EQ(music.Enabled(), GetParam().plays);
}

// The stored number means off, not on: 0 plays and 1 silences, and a missing key counts as on.
INSTANTIATE_TEST_SUITE_P(Cases, AudioCheck,
                         testing::Values(MusicCase{"NeverSwitched", std::nullopt, true},
                                         MusicCase{"On", 0, true}, MusicCase{"Off", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

namespace {
// The phone's notification centre as the notifier sees it: what it was asked.
class FakeCentre final : public INotifications {
public:
    explicit FakeCentre(bool granted) : granted(granted) {}
    void RegisterChannel(const NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    // Counts the question and gives the fixed answer. Asking never changes granted, so a refusal
    // stays one for every later notifier.
    bool RequestPermission() override {
        ++requests;
        return granted;
    }
    bool HasPermission() const override { return granted; }
    // Ids are the count after adding, so the first notification gets 1 and the second 2.
    int Schedule(const Notification& notification) override {
        scheduled.push_back(notification);
        return int(scheduled.size());
    }
    // Only notes the id; the notification stays in scheduled, so a test can still look at it after
    // cancelling.
    void Cancel(int id) override { cancelled.push_back(id); }
    void CancelAll() override {}
    std::vector<Notification> Scheduled() const override { return scheduled; }
    std::vector<Notification> DueNotifications(DateTime) override { return {}; }

    bool granted;
    int requests = 0;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::vector<int> cancelled;
};

// The permission is asked at most once per install, and never once granted.
struct PermissionCase {
    const char* name;
    std::optional<int> askedBefore;  // "PERMISSION_DENYED" as stored
    bool granted;
    // The total over both notifiers that the test makes, not the number for each.
    int requests;
};

class NotificationPermission : public PlayerServices,
                               public testing::WithParamInterface<PermissionCase> {};

TEST_P(NotificationPermission, IsAskedAtMostOnce) {
    const PermissionCase& c = GetParam();
    if (c.askedBefore) prefs().SetInt(AndroidNotifier::c_permissionAskedKey, *c.askedBefore);
    FakeCentre centre(c.granted);
    // Two notifiers share one centre and one set of prefs, as two starts of the game would. The
    // second must find the mark the first one left and not ask again.
    AndroidNotifier first(centre, prefs(), engine().GetClock());
    AndroidNotifier second(centre, prefs(), engine().GetClock());
    EXPECT_EQ(centre.requests, c.requests);
    // The count is the same in every case, so registering channels does not depend on the
    // permission. The assertion also guards the index below.
    ASSERT_EQ(centre.channels.size(), 2u);
    EXPECT_EQ(centre.channels[0].importance, 3);
}

// On a first start the first notifier asks and is refused, and the second stays quiet, which makes
// 1. A granted permission needs no question, and a stored 0 counts as never asked.
INSTANTIATE_TEST_SUITE_P(Cases, NotificationPermission,
                         testing::Values(PermissionCase{"FirstStart", std::nullopt, false, 1},
                                         PermissionCase{"AskedButNeverAnswered", 1, false, 0},
                                         PermissionCase{"AlreadyGranted", std::nullopt, true, 0},
                                         PermissionCase{"StoredZero", 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerServices, NotificationsScheduleWithTheChannelsIconsOrPushAFewSecondsAhead) {
    // Permission is already granted, so no question gets in the way of scheduling.
    FakeCentre centre(true);
    AndroidNotifier notifier(centre, prefs(), engine().GetClock());
    const DateTime fire = c_now.AddHours(2);
    const int id = notifier.ScheduleNotification("Zombies!", "They are coming", fire);
    notifier.PushNotificationNow("Tester", "Hello world!");
    notifier.CancelNotification(id);
    // Still two after the cancel, because the fake keeps what was scheduled and lists cancelled
    // ids apart.
    ASSERT_EQ(centre.scheduled.size(), 2u);
    EXPECT_EQ(centre.scheduled[0].fireTime, fire);
    EXPECT_EQ(centre.scheduled[0].smallIcon, "");
    EXPECT_EQ(centre.scheduled[0].channelId, centre.channels[0].id);
    EXPECT_EQ(centre.scheduled[1].title, "Tester");
    // A push for now is in fact scheduled, c_pushDelaySeconds after the clock's time, while the
    // first notification keeps the exact time it was given.
    EXPECT_EQ(centre.scheduled[1].fireTime,
              c_now.AddSeconds(MobileNotificationsManager::c_pushDelaySeconds));
    // The id handed back by scheduling must be the very one that reaches the centre.
    EXPECT_EQ(centre.cancelled, std::vector<int>{id});
}
}  // namespace
