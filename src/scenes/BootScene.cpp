/*
 * Builds the first screen of a run, together with the services that must exist before the menu.
 * The ad policy is applied first, then the ad manager, console, terms dialog and consent windows
 * are made, each on its own object or canvas. The boot canvas comes last, because its MoveToMenu
 * component is given the ad manager. Windows that wait for their moment are created hidden.
 */
#include "scenes/BootScene.h"

#include "ads/AdsSettings.h"
#include "ads/AdsWork.h"
#include "ads/AttachAdAdapter.h"
#include "ads/TimeSinceLastAds.h"
#include "analytics/DayEventHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/PlayerServiceWindows.h"
#include "scenes/ShellSceneParts.h"
#include "services/GDRPSystem.h"
#include "services/PlayerServicesSettings.h"
#include "shell/ExtraCommand.h"
#include "shell/FPSUnlock.h"
#include "shell/MoveToMenu.h"
#include "shell/TermsDialogPanel.h"

using namespace DrovaneGames::DrovaneAds;

namespace BootScene {
namespace {
// Above every scene's windows: the ad manager's canvas stays for the whole run.
constexpr int c_adsCanvasOrder = 100;
// Below the ad canvas at 100, so the ad loading screen covers the terms dialog if both are open.
constexpr int c_termsCanvasOrder = 50;
constexpr Color c_dimColor{0, 0, 0, 0.75f};
constexpr Color c_windowColor{0.16f, 0.19f, 0.25f, 1};

// The ad manager on a canvas of its own, with the screen shown while a rewarded ad loads.
AdsWork& MakeAdManager(Scene& scene) {
    const AdsSettings settings = AdsSettings::Load();
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "AdsWork", c_adsCanvasOrder);
    // The adapter goes on the canvas object before AdsWork joins it there, so it is already in
    // place when AdsWork is configured from the same settings.
    AttachAdAdapter(canvas.Object(), settings);
    AdsWork& ads = canvas.Object().AddComponent<AdsWork>();
    ads.Configure(settings);
    UiBuilder& loading = canvas.Panel("AdLoadingScreen");
    loading.Object().AddComponent<Image>().color = c_dimColor;
    loading.Label("Text", "Loading the ad...", UiAnchors::Center({800, 120}, {0, 100}), 60);
    loading.Button("CloseAdLoading", "Close", UiAnchors::Center({360, 120}, {0, -120}))
        .onClick.AddListener([&ads] { ads.CloseLoading(); });
    // Hidden before it is handed over; from then on AdsWork holds the screen, and the Close button
    // only passes the tap to it.
    loading.Object().SetActive(false);
    ads.SetLoadingScreen(&loading.Object());
    return ads;
}

// A run can start with the stand-in ads failing, so the ads' failure paths can be scripted.
void ApplyAdPolicyPreference(Engine& engine) {
    Services& services = engine.GetServices();
    PreferenceStore& prefs = engine.Prefs();
    if (!services.standInAds || !prefs.HasKey(Services::c_adPolicyKey)) return;
    const std::string name = prefs.GetString(Services::c_adPolicyKey);
    // PolicyNamed may give no value; an unknown name is logged and leaves the current policy
    // unchanged.
    if (const auto policy = StandInAdMediation::PolicyNamed(name))
        services.standInAds->SetPolicy(*policy);
    else
        Log::Error("No ad policy named \"" + name + "\"");
}

void MakeConsole(Scene& scene) {
    SceneObject& console = scene.CreateObject("DebugConsole");
    console.AddComponent<ExtraCommand>();
    // Keeps the console when the boot scene gives way to the next one.
    scene.DontDestroyOnLoad(console);
}

void MakeTermsDialog(Scene& scene) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "TermsDialog", c_termsCanvasOrder);
    UiBuilder& window = canvas.Panel("TermsWindow");
    window.Object().AddComponent<Image>().color = c_dimColor;
    UiBuilder& box = window.Panel("Box", UiAnchors::Center({900, 700}));
    box.Object().AddComponent<Image>().color = c_windowColor;
    box.Label("Text", "Please accept the terms of use and the privacy policy to play.",
              UiAnchors::Center({800, 360}, {0, 120}), 48);
    // The component sits on the canvas object, not on the window it controls. Only the window is
    // switched off below, so the component's own object stays active while the dialog is hidden.
    auto& panel = canvas.Object().AddComponent<TermsDialogPanel>();
    panel._window = &window.Object();
    box.Button("AcceptTerms", "Accept", UiAnchors::Center({400, 130}, {0, -220}))
        .onClick.AddListener([&panel] { panel.Accept(); });
    window.Object().SetActive(false);
}

void MakeBoot(Scene& scene, AdsWork& ads) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "BootCanvas");
    ShellSceneParts::MakeLoadingScreen(canvas);
    ShellSceneParts::MakeVersionLabel(canvas);
    SceneObject& boot = canvas.Object();
    boot.AddComponent<FPSUnlock>();
    auto& move = boot.AddComponent<MoveToMenu>();
    move._adsWork = &ads;
    // The day event helper lives on a separate object, so it does not depend on the boot canvas
    // being active.
    move._dayEvent = &scene.CreateObject("DayEvent").AddComponent<DayEventHelper>();
}
}  // namespace

void Build(Engine& engine) {
    Scene& scene = engine.GetScene();
    ApplyAdPolicyPreference(engine);
    ShellSceneParts::MakeCamera(scene);
    AdsWork& ads = MakeAdManager(scene);
    scene.CreateObject("TimeSinceLastAds").AddComponent<TimeSinceLastAds>();
    MakeConsole(scene);
    MakeTermsDialog(scene);
    // Consent is made first because the notification prompt takes a reference to it.
    GDRPSystem& consent = PlayerServiceWindows::MakeConsent(scene, PlayerServicesSettings::Load());
    PlayerServiceWindows::MakeNotificationPrompt(scene, consent);
    MakeBoot(scene, ads);
}
}  // namespace BootScene
