/*
 * Builds the settings button and the window it opens, and connects the window's controls to a
 * MenuUI and to the territory palette. The button and the window take turns: opening hides the
 * button, and "Back" hides the window and shows the button again. Four switches go through MenuUI,
 * which gets each one's image and animator; the colours switch changes the palette itself, then
 * its own label and the map. Order matters in Make: the rows come before the reset question, so
 * the reset button gets its listener only afterwards.
 */
#include "scenes/MapSettingsWindow.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/PlayerServiceWindows.h"
#include "scenes/ShellSceneParts.h"
#include "services/PlayerServicesSettings.h"
#include "services/RateUsSettingsButton.h"
#include "shell/MenuUI.h"
#include "shell/ShellSettings.h"
#include "skins/catalogue/TerritoryPalette.h"
#include "worldmap/model/WorldState.h"

namespace MapSettingsWindow {
namespace {
// Above the map's controls and the skin button, below the end screens.
constexpr int c_canvasOrder = 13;
constexpr Vector2 c_openButtonSize{220, 110};
constexpr Vector2 c_openButtonOffset{140, -360};
constexpr Vector2 c_panelSize{760, 1300};
constexpr Vector2 c_rowSize{600, 110};
// Rows are placed from the panel's centre: the eighth stands at 460 - 130 * 7 = -450, with its
// lower edge at -505. The links begin at -585 + 45 = -540, so a ninth row, at -580, would lie on
// them.
constexpr float c_firstRowY = 460;
constexpr float c_rowStep = 130;
constexpr Vector2 c_linkSize{290, 90};
constexpr float c_linksY = -585;
constexpr Vector2 c_confirmSize{760, 480};
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_panelColor{0.16f, 0.19f, 0.25f, 1};

// The window's buttons stacked from the top, one row each.
class Rows {
public:
    explicit Rows(UiBuilder& panel) : _panel(panel) {}
    Button& Next(const std::string& name, const std::string& text) {
        const float y = c_firstRowY - c_rowStep * float(_row++);
        return _panel.Button(name, text, UiAnchors::Center(c_rowSize, {0, y}));
    }

private:
    UiBuilder& _panel;
    int _row = 0;
};

// The caller picks the index and the setter separately, so the two must name the same setting: the
// index says where the menu finds this button's image and animator, the setter what a tap calls.
void MakeSwitch(Rows& rows, MenuUI& menu, MenuUI::SettingButton which, const std::string& name,
                const std::string& text, void (MenuUI::*set)()) {
    Button& button = rows.Next(name, text);
    button.onClick.AddListener([&menu, set] { (menu.*set)(); });
    menu.SettingsColor[which] = button.GetComponent<Image>();
    menu.SettingsAnim[which] = &button.GetObject().AddComponent<Animator>();
}

// Read from the palette each time, for the first label and again after a tap, so the text follows
// the current choice.
std::string ColoursText() {
    return TerritoryPalette::SafeColours() ? "Colours: colour-blind safe" : "Colours: normal";
}

// The map's provinces take the colours now chosen; the battle takes them at its start.
void RepaintTerritories() {
    WorldState* world = WorldState::Current.Get();
    // Without a world there is nothing to repaint; the palette itself has already been changed by
    // then.
    if (!world) return;
    for (const Ref<Region>& region : world->Regions)
        if (region) region->PaintProvinces();
}

// Each country's flag colour, or the palette that keeps neighbours apart to colour-blind eyes.
void MakeColoursSwitch(Rows& rows) {
    Button& button = rows.Next("Colours", ColoursText());
    Text* label = button.GetObject().GetComponentInChildren<Text>(true);
    button.onClick.AddListener([label] {
        // The palette changes first, because the label's text is read from it and the repaint is
        // meant to show the new choice.
        TerritoryPalette::SetSafeColours(!TerritoryPalette::SafeColours());
        if (label) label->SetText(ColoursText());
        RepaintTerritories();
    });
}

// "Reset progress" only opens this question; the progress goes on "Yes".
SceneObject& MakeResetConfirm(UiBuilder& window, MenuUI& menu) {
    // The box is a child of the window rather than of the settings panel, so it is hidden along
    // with the window.
    UiBuilder& box = window.Panel("ResetConfirm", UiAnchors::Center(c_confirmSize));
    box.Object().AddComponent<Image>().color = c_panelColor;
    box.Label("Question", "Reset all progress?", UiAnchors::Center({700, 120}, {0, 120}), 60);
    box.Button("ConfirmReset", "Yes", UiAnchors::Center({280, 120}, {-170, -110}))
        .onClick.AddListener([&menu] { menu.ResetProgress(); });
    SceneObject& confirm = box.Object();
    box.Button("CancelReset", "No", UiAnchors::Center({280, 120}, {170, -110}))
        .onClick.AddListener([&confirm] { confirm.SetActive(false); });
    confirm.SetActive(false);
    return confirm;
}

// The switches and buttons; returns "Reset progress", which the confirmation made after it opens.
Button& MakeRows(UiBuilder& panel, MenuUI& menu, SceneObject& window, SceneObject& open) {
    Rows rows(panel);
    MakeSwitch(rows, menu, MenuUI::MusicButton, "Music", "Music", &MenuUI::SetMusic);
    MakeSwitch(rows, menu, MenuUI::VoicesButton, "Voices", "Voices", &MenuUI::SetVoices);
    MakeSwitch(rows, menu, MenuUI::VibrationButton, "Vibration", "Vibration",
               &MenuUI::SetVibration);
    MakeSwitch(rows, menu, MenuUI::ColoredMapButton, "ColoredMap", "Coloured map",
               &MenuUI::SetColoredMap);
    MakeColoursSwitch(rows);
    // Left without a listener here: the question it opens does not exist yet, so Make connects the
    // two.
    Button& reset = rows.Next("ResetProgress", "Reset progress");
    Button& rateUs = rows.Next("RateUs", "Rate us");
    auto& rateUsButton = rateUs.GetObject().AddComponent<RateUsSettingsButton>();
    rateUs.onClick.AddListener([&rateUsButton] { rateUsButton.Click(); });
    rows.Next("SettingsBack", "Back").onClick.AddListener([&window, &open] {
        window.SetActive(false);
        open.SetActive(true);
    });
    return reset;
}

// The game's documents, side by side under the switches.
void MakeLinks(UiBuilder& panel) {
    const PlayerServicesSettings services = PlayerServicesSettings::Load();
    // Half a link plus 10 puts the centres at -155 and 155, which leaves a gap of 20 and makes the
    // pair 600 wide, like the rows.
    PlayerServiceWindows::MakeLink(panel, "PrivacyPolicy", "Privacy policy",
                                   services.PrivacyPolicyAddress, c_linkSize,
                                   {-c_linkSize.x / 2 - 10, c_linksY});
    PlayerServiceWindows::MakeLink(panel, "TermsOfUse", "Terms of use", services.TermsOfUseAddress,
                                   c_linkSize, {c_linkSize.x / 2 + 10, c_linksY});
}
}  // namespace

Parts Make(Scene& scene) {
    Parts parts;
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Map Settings", c_canvasOrder);
    // Anchored to the top left corner; the offset moves it right and down from there.
    Button& open = canvas.Button("OpenSettings", "Settings",
                                 UiAnchors::At({0, 1}, c_openButtonSize, c_openButtonOffset));
    parts.openButton = &open;

    UiBuilder& window = canvas.Panel("Settings Window");
    window.Image("Blocker").color = c_dimColor;
    UiBuilder& panel = window.Panel("Settings", UiAnchors::Center(c_panelSize));
    panel.Object().AddComponent<Image>().color = c_panelColor;
    panel.Label("Title", "Settings", UiAnchors::Top(160, -20), 80);
    // The menu's Start paints the switches as stored; it sits on the always-active canvas.
    auto& menu = canvas.Object().AddComponent<MenuUI>();
    menu.ActiveColor = ShellSettings::Load().SettingsColors;
    Button& reset = MakeRows(panel, menu, window.Object(), open.GetObject());
    // Made after the rows, so Escape finds its "No" above the window's "Back".
    SceneObject& confirm = MakeResetConfirm(window, menu);
    reset.onClick.AddListener([&confirm] { confirm.SetActive(true); });
    MakeLinks(panel);
    ShellSceneParts::FadeIn(window.Object());
    window.Object().SetActive(false);

    // The listener holds these scene objects, not the builders, which are needed only during
    // building.
    SceneObject& windowObject = window.Object();
    SceneObject& openObject = open.GetObject();
    open.onClick.AddListener([&windowObject, &openObject] {
        windowObject.SetActive(true);
        openObject.SetActive(false);
    });
    parts.menu = &menu;
    parts.window = &windowObject;
    parts.resetConfirm = &confirm;
    return parts;
}
}  // namespace MapSettingsWindow
