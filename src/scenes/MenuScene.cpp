/*
 * Puts the menu scene together around one MenuUI, which receives the map images, the setting
 * buttons, the skin upgrade and the fade, and which the buttons call when tapped. It is made right
 * after its canvas, since the later steps write into it. The canvas is filled from back to front:
 * maps, settings panel, version label, fade. The music, the switches' colours, the fade time and
 * the unlock-all count come from ShellSettings, loaded once at the start.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "ads/AdsWorkExistanceObserver.h"
#include "economy/SkinUpgrade.h"
#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/ShellSceneParts.h"
#include "services/AudioChecker.h"
#include "shell/MenuUI.h"
#include "shell/ShellSettings.h"

namespace MenuScene {
namespace {
constexpr Color c_plainMapColor{0.2f, 0.32f, 0.45f, 1};
constexpr Color c_colouredMapColor{0.27f, 0.5f, 0.33f, 1};
constexpr Vector2 c_buttonSize{640, 120};
constexpr float c_rowStep = 150;

void MakeMusic(Scene& scene, const ShellSettings& settings) {
    auto& music = ShellSceneParts::MakeCamera(scene).AddComponent<AudioSource>();
    music.clip = settings.MenuMusic;
    music.loop = true;
    music.playOnAwake = true;
    music.GetObject().AddComponent<AudioChecker>();
}

// Both map presentations; the first is shown until the player switches.
void MakeMaps(UiBuilder& canvas, MenuUI& menu) {
    Image& plain = canvas.Image("MapPlain");
    plain.color = c_plainMapColor;
    Image& coloured = canvas.Image("MapColored");
    coloured.color = c_colouredMapColor;
    coloured.GetObject().SetActive(false);
    // The order counts: the plain map is entry 0 and the coloured one entry 1, and the scene
    // starts with entry 0 active.
    menu.ColoredMap = {&plain.GetObject(), &coloured.GetObject()};
}

// The buttons stacked from the top, one row each.
class Rows {
public:
    explicit Rows(UiBuilder& panel) : _panel(panel) {}
    Button& Next(const std::string& name, const std::string& text) {
        // The first row stands at 600 and each next one 150 lower, so the ninth, "Play", is at 600
        // - 150 * 8 = -600. Buttons are 120 high, which leaves 30 between them.
        const float y = 600 - c_rowStep * float(_row++);
        return _panel.Button(name, text, UiAnchors::Center(c_buttonSize, {0, y}));
    }

private:
    UiBuilder& _panel;
    int _row = 0;
};

// The index and the setter have to belong to the same setting, because the menu knows this
// button's image and animator only by the index, while a tap calls only the setter.
void MakeSetting(Rows& rows, MenuUI& menu, MenuUI::SettingButton which, const std::string& name,
                 const std::string& text, void (MenuUI::*set)()) {
    Button& button = rows.Next(name, text);
    button.onClick.AddListener([&menu, set] { (menu.*set)(); });
    menu.SettingsColor[which] = button.GetComponent<Image>();
    menu.SettingsAnim[which] = &button.GetObject().AddComponent<Animator>();
}

void MakeButtons(UiBuilder& canvas, MenuUI& menu) {
    UiBuilder& panel = canvas.Panel("Settings");
    panel.Label("Title", "Settings", UiAnchors::Top(200, -80), 90);
    Rows rows(panel);
    MakeSetting(rows, menu, MenuUI::MusicButton, "Music", "Music", &MenuUI::SetMusic);
    MakeSetting(rows, menu, MenuUI::VoicesButton, "Voices", "Voices", &MenuUI::SetVoices);
    MakeSetting(rows, menu, MenuUI::VibrationButton, "Vibration", "Vibration",
                &MenuUI::SetVibration);
    MakeSetting(rows, menu, MenuUI::ColoredMapButton, "ColoredMap", "Coloured map",
                &MenuUI::SetColoredMap);
    // Unlike in the map's settings window, a tap here calls the reset directly, with no question
    // box in between.
    rows.Next("ResetProgress", "Reset progress").onClick.AddListener([&menu] {
        menu.ResetProgress();
    });
    rows.Next("SoftResetProgress", "New country").onClick.AddListener([&menu] {
        menu.SoftResetProgress();
    });
    rows.Next("UnlockAll", "Unlock all").onClick.AddListener([&menu] { menu.UnlockAll(); });
    rows.Next("Privacy", "Privacy").onClick.AddListener([&menu] { menu.Privacy(); });
    rows.Next("Play", "Play").onClick.AddListener([&menu] { menu.LoadGame(); });
}

void MakeFade(UiBuilder& canvas, MenuUI& menu) {
    Image& fade = canvas.Image("Fade");
    fade.color = Color::Black();
    menu._fade = &fade.GetObject().AddComponent<Animator>();
    // Switched off at the start, or the black image, made last, would cover the whole menu.
    fade.GetObject().SetActive(false);
}
}  // namespace

void Build(Engine& engine) {
    Scene& scene = engine.GetScene();
    const ShellSettings settings = ShellSettings::Load();
    MakeMusic(scene, settings);
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "MenuCanvas");
    auto& menu = canvas.Object().AddComponent<MenuUI>();
    menu.ActiveColor = settings.SettingsColors;
    menu._fadeSeconds = settings.MenuFadeSeconds;
    menu._unlockAllSkinCount = settings.UnlockAllSkinCount;
    menu.SkinBuy = &scene.CreateObject("SkinUpgrade").AddComponent<SkinUpgrade>();
    MakeMaps(canvas, menu);
    MakeButtons(canvas, menu);
    ShellSceneParts::MakeVersionLabel(canvas);
    MakeFade(canvas, menu);
    // The observer has an object of its own; Build keeps no pointer to it and does not wire it to
    // the menu.
    scene.CreateObject("AdsWorkExistance")
        .AddComponent<DrovaneGames::DrovaneAds::AdsWorkExistanceObserver>();
}
}  // namespace MenuScene
