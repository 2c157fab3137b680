// The stand-in of the phone's notification permission prompt, as a player meets it: it waits
// for the data consent, is asked at most once per install even when never answered, and the
// answer given there is kept across a restart.
#include <gtest/gtest.h>

#include <memory>

#include "../shell/ShellFixture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "scenes/PlayerServiceWindows.h"
#include "services/AndroidNotifier.h"
#include "services/GDRPSystem.h"
#include "services/MobileNotificationsManager.h"
#include "services/NotificationPermissionPrompt.h"
#include "services/PlayerServicesSettings.h"

namespace {
class NotificationPrompt : public ShellFixture {
protected:
    NotificationPrompt() { StartRun(); }

    // A start of the game: the boot scene's consent and prompt, then a feature that makes its
    // notifier, which asks for the permission when it may.
    void StartRun() {
        NewRun();
        Load(c_worldMapScene);
        {
            Scene::ConstructionScope construction(scene());
            GDRPSystem& consent =
                PlayerServiceWindows::MakeConsent(scene(), PlayerServicesSettings::Load());
            PlayerServiceWindows::MakeNotificationPrompt(scene(), consent);
        }
        notifier = MobileNotificationsManager::Handler(engine());
        Frames(2);
    }
    void Press(const char* name) {
        SceneObject* object = scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Press();
        Frames(2);
    }
    bool PromptShown() {
        const SceneObject* prompt = scene().Find("NotificationPermission");
        return prompt && prompt->ActiveInHierarchy();
    }
    bool Granted() { return engine().GetServices().notifications->HasPermission(); }
    bool Asking() { return engine().GetServices().standInNotifications->PermissionPending(); }

    std::unique_ptr<MobileNotificationsManager> notifier;
};

TEST_F(NotificationPrompt, WaitsUnderTheConsentPanelAndShowsOnceItIsAccepted) {
    EXPECT_FALSE(PromptShown()) << "never over the consent panel";
    Press("AcceptConsent");
    EXPECT_TRUE(PromptShown());
    EXPECT_FALSE(Granted()) << "nothing granted before the answer";
}

TEST_F(NotificationPrompt, IsAskedAtMostOnceEvenIfNeverAnswered) {
    Press("AcceptConsent");
    ASSERT_TRUE(PromptShown());
    EXPECT_EQ(prefs().GetInt(AndroidNotifier::c_permissionAskedKey, 0), 1);

    StartRun();  // the game ended with the question open
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(Granted());
}

struct AnswerCase {
    const char* name;
    const char* button;
    bool granted;
};

class NotificationAnswer : public NotificationPrompt,
                           public testing::WithParamInterface<AnswerCase> {};

TEST_P(NotificationAnswer, IsKeptAcrossARestart) {
    Press("AcceptConsent");
    Press(GetParam().button);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(Granted(), GetParam().granted);

    StartRun();
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Granted(), GetParam().granted);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotificationAnswer,
                         testing::Values(AnswerCase{"Allow", "AllowNotifications", true},
                                         AnswerCase{"DontAllow", "DontAllowNotifications", false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
