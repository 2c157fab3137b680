/*
 * Builds each player-service window on a canvas of its own and connects its buttons to a service
 * component. That component sits on the canvas object, while the dimmed full-screen panel below it
 * is what gets shown and hidden, so hiding a window leaves the component's own object active. The
 * factories return with the panel hidden and hand back the component, which holds a pointer to the
 * panel; nothing here shows it. The rate-us canvas belongs to its scene, whereas the consent and
 * permission canvases are marked to survive scene loads.
 */
#include "scenes/PlayerServiceWindows.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/ShellSceneParts.h"
#include "services/GDRPSystem.h"
#include "services/LinkButton.h"
#include "services/NotificationPermissionPrompt.h"
#include "services/PlayerServicesSettings.h"
#include "services/RateUsWindow.h"

namespace PlayerServiceWindows {
namespace {
// Above the end screens, which it asks over; below the loading screen.
constexpr int c_rateUsOrder = 25;
// Above every scene's windows, below the terms dialog, which is answered first.
constexpr int c_consentOrder = 45;
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_windowColor{0.16f, 0.19f, 0.25f, 1};
constexpr Color c_starColor{0.98f, 0.78f, 0.2f, 1};
constexpr Vector2 c_rateUsBoxSize{900, 760};
constexpr Vector2 c_starSize{140, 140};
// Centre to centre: with stars 140 wide this leaves gaps of 20, and five of them span 4 * 160 +
// 140 = 780 of the box's 900.
constexpr float c_starStep = 160;
constexpr Vector2 c_consentBoxSize{900, 820};
// Under the consent panel, which it never shows over.
constexpr int c_permissionOrder = 44;
// The phone's own dialog look: light, with flat coloured answers.
constexpr Color c_systemBoxColor{0.96f, 0.96f, 0.97f, 1};
constexpr Color c_systemTextColor{0.12f, 0.12f, 0.14f, 1};
constexpr Color c_systemAnswerColor{0.86f, 0.9f, 0.98f, 1};
constexpr Color c_systemAnswerTextColor{0.1f, 0.35f, 0.8f, 1};
constexpr Vector2 c_permissionBoxSize{860, 520};
constexpr Vector2 c_permissionAnswerSize{680, 110};

// Returns the inner box for the caller to fill. The dimmed screen around it is the box's parent,
// and callers fetch it through Parent() because that is the object to show and hide.
UiBuilder& MakeBox(UiBuilder& canvas, const char* name, Vector2 size) {
    UiBuilder& screen = canvas.Panel(name);
    screen.Object().AddComponent<Image>().color = c_dimColor;
    ShellSceneParts::FadeIn(screen.Object());
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(size));
    box.Object().AddComponent<Image>().color = c_windowColor;
    return box;
}

// A star rates the game with its count; a good rating goes on to the store's review.
void MakeStars(UiBuilder& box, RateUsWindow& window, SceneObject& view, int storeFromStars) {
    for (int stars = 1; stars <= c_starCount; ++stars) {
        // Integer division makes star 3 the middle of five, so x runs -320, -160, 0, 160, 320. An
        // even count would sit off centre.
        const float x = c_starStep * float(stars - (c_starCount + 1) / 2);
        Button& star = box.Button("Star" + std::to_string(stars), std::to_string(stars),
                                  UiAnchors::Center(c_starSize, {x, 40}));
        star.GetComponent<Image>()->color = c_starColor;
        // The count and the threshold are captured by value because both are gone once the window
        // is built. The window and view are captured by reference and must live as long as the
        // button.
        star.onClick.AddListener([&window, &view, stars, storeFromStars] {
            window.SendRateUsData(stars);
            window.SetLastShowRateUsTime();
            view.SetActive(false);
            // With a threshold of 4, stars 4 and 5 go on to the store, while 1 to 3 only send the
            // rating and close the window.
            if (stars >= storeFromStars) window.OpenStoreView();
        });
    }
}

void MakePermissionAnswer(UiBuilder& box, NotificationPermissionPrompt& prompt, const char* name,
                          const char* text, bool allow, float y) {
    Button& button = box.Button(name, text, UiAnchors::Center(c_permissionAnswerSize, {0, y}));
    button.GetComponent<Image>()->color = c_systemAnswerColor;
    // The caption is on a child object of the button, unlike the background image, which is on the
    // button itself.
    button.GetObject().GetComponentInChildren<Text>()->color = c_systemAnswerTextColor;
    // The click only passes the answer on; hiding the view is left to the prompt.
    button.onClick.AddListener([&prompt, allow] { prompt.Answer(allow); });
}

void MakeAnswers(UiBuilder& box, RateUsWindow& window, SceneObject& view) {
    // The map scene's Escape handling lists this button by the name "RateUsLater", so renaming it
    // here alone would stop Escape from closing the window.
    box.Button("RateUsLater", "Later", UiAnchors::Center({340, 120}, {-190, -230}))
        .onClick.AddListener([&window, &view] {
            window.SetLastShowRateUsTime();
            view.SetActive(false);
        });
    box.Button("RateUsNever", "Never", UiAnchors::Center({340, 120}, {190, -230}))
        .onClick.AddListener([&window, &view] {
            // Unlike Later, which only stamps the time, this also turns the question off for the
            // player.
            window.DisableRateUsForThisPlayer();
            window.SetLastShowRateUsTime();
            view.SetActive(false);
        });
}
}  // namespace

RateUsWindow& MakeRateUs(Scene& scene, const PlayerServicesSettings& settings) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Rate Us", c_rateUsOrder);
    UiBuilder& box = MakeBox(canvas, "Rate Us Window", c_rateUsBoxSize);
    box.Label("Title", "Enjoying Borderfall?", UiAnchors::Top(120, 40), 70);
    box.Label("Text", "How many stars would you give it?", UiAnchors::Top(80, 170), 44);
    SceneObject& view = *box.Object().Parent();
    auto& window = canvas.Object().AddComponent<RateUsWindow>();
    window._view = &view;
    window._minLevel = settings.RateUsMinLevel;
    window._daysBetweenShows = settings.RateUsDaysBetweenShows;
    MakeStars(box, window, view, settings.StoreReviewFromStars);
    MakeAnswers(box, window, view);
    view.SetActive(false);
    return window;
}

GDRPSystem& MakeConsent(Scene& scene, const PlayerServicesSettings& settings) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Consent", c_consentOrder);
    UiBuilder& box = MakeBox(canvas, "ConsentPanel", c_consentBoxSize);
    box.Label("Title", "Your data", UiAnchors::Top(120, 40), 70);
    box.Label("Text",
              "We and our ad partners use data from this device to show you ads that suit you. "
              "Tap Accept to agree.",
              UiAnchors::Center({800, 300}, {0, 90}), 44);
    MakeLink(box, "ConsentPrivacyPolicy", "Privacy policy", settings.PrivacyPolicyAddress,
             {420, 100}, {0, -130});
    SceneObject& panel = *box.Object().Parent();
    auto& consent = canvas.Object().AddComponent<GDRPSystem>();
    consent._panel = &panel;
    // Added after the component because the click needs a reference to it. Both live under the
    // same canvas, so the reference stays good across loads.
    box.Button("AcceptConsent", "Accept", UiAnchors::Center({400, 130}, {0, -290}))
        .onClick.AddListener([&consent] { consent.Accept(); });
    panel.SetActive(false);
    // Keeps the whole canvas, not just the panel, since the component sits on the canvas object.
    scene.DontDestroyOnLoad(canvas.Object());
    return consent;
}

// Lays out its own panel instead of using MakeBox, which would give it the dark window colour and
// a fade-in.
NotificationPermissionPrompt& MakeNotificationPrompt(Scene& scene, GDRPSystem& consent) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Notification Permission", c_permissionOrder);
    UiBuilder& screen = canvas.Panel("NotificationPermission");
    screen.Object().AddComponent<Image>().color = c_dimColor;
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(c_permissionBoxSize));
    box.Object().AddComponent<Image>().color = c_systemBoxColor;
    box.Label("Question", "Allow Borderfall to send you notifications?", UiAnchors::Top(160, 50),
              48)
        .color = c_systemTextColor;
    auto& prompt = canvas.Object().AddComponent<NotificationPermissionPrompt>();
    prompt._view = &screen.Object();
    // The prompt keeps this pointer across loads, so the consent object has to persist as well, as
    // the one from MakeConsent does.
    prompt._consent = &consent;
    // Offsets are from the box's centre: at 110 tall, the answers at -40 and -170 leave a gap of
    // 20 and end 35 above the box's lower edge.
    MakePermissionAnswer(box, prompt, "AllowNotifications", "Allow", true, -40);
    MakePermissionAnswer(box, prompt, "DontAllowNotifications", "Don't allow", false, -170);
    screen.Object().SetActive(false);
    scene.DontDestroyOnLoad(canvas.Object());
    return prompt;
}

void MakeLink(UiBuilder& panel, const char* name, const char* text, const std::string& url,
              Vector2 size, Vector2 offset) {
    Button& button = panel.Button(name, text, UiAnchors::Center(size, offset));
    // No click listener is added here; the LinkButton on the button's own object holds the
    // address.
    button.GetObject().AddComponent<LinkButton>()._url = url;
}
}  // namespace PlayerServiceWindows
