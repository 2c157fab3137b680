/*
 * Each settings button flips its setting, tints its image and plays its press animation, while
 * Start brings the music, vibration and voices buttons into line with what is stored. Music and
 * voices are stored inverted, 0 for on and 1 for off; vibration is kept by VibrationsManager. The
 * resets clear the preferences first, then write back what the next scene should find, and load
 * that scene last.
 */
#include "shell/MenuUI.h"

#include "economy/SkinUpgrade.h"
#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "services/VibrationsManager.h"
#include "skins/catalogue/SkinSaver.h"

namespace {
constexpr const char* c_worldMapScene = "Regions";
constexpr const char* c_selectionScene = "GameStart";
constexpr const char* c_menuScene = "Menu";
constexpr const char* c_gameplayScene = "Gameplay";
// The stored value that switches music or voices off.
constexpr int c_off = 1;
constexpr int c_on = 0;
}  // namespace

void MenuUI::Start() {
    PreferenceStore& prefs = GetEngine().Prefs();
    // On a first run both sounds are stored as on, so the reads below find a value.
    if (!prefs.HasKey(c_voicesKey)) prefs.SetInt(c_voicesKey, c_on);
    if (!prefs.HasKey(c_musicKey)) prefs.SetInt(c_musicKey, c_on);
    const bool musicOn = prefs.GetInt(c_musicKey) != c_off;
    Paint(MusicButton, musicOn);
    // Only the off case is applied; with music on, the camera's audio source keeps the state the
    // scene gave it.
    if (!musicOn) SwitchMusic(false);
    Paint(VibrationButton, VibrationsManager::VibrationsEnabled());
    Paint(VoicesButton, prefs.GetInt(c_voicesKey) != c_off);
}

void MenuUI::SetMusic() {
    PreferenceStore& prefs = GetEngine().Prefs();
    // The new state is the opposite of the stored one: a stored 1 makes this true, stores 0 and
    // enables the music.
    const bool turnOn = prefs.GetInt(c_musicKey) != c_on;
    prefs.SetInt(c_musicKey, turnOn ? c_on : c_off);
    Paint(MusicButton, turnOn);
    SwitchMusic(turnOn);
    PlayPress(MusicButton);
}

void MenuUI::SetVoices() {
    PreferenceStore& prefs = GetEngine().Prefs();
    const bool turnOn = prefs.GetInt(c_voicesKey) != c_on;
    prefs.SetInt(c_voicesKey, turnOn ? c_on : c_off);
    Paint(VoicesButton, turnOn);
    PlayPress(VoicesButton);
}

void MenuUI::SetVibration() {
    VibrationsManager::SetVibrationsEnabled(!VibrationsManager::VibrationsEnabled());
    Paint(VibrationButton, VibrationsManager::VibrationsEnabled());
    PlayPress(VibrationButton);
}

// Stored 0 shows the first presentation, 1 the second; the button reads "on" for the first.
void MenuUI::SetColoredMap() {
    PreferenceStore& prefs = GetEngine().Prefs();
    const bool toFirst = prefs.GetInt(c_coloredMapKey) != 0;
    Paint(ColoredMapButton, toFirst);
    prefs.SetInt(c_coloredMapKey, toFirst ? 0 : 1);
    // A stored 0 makes toFirst false, so 1 is stored, entry 0 is hidden and entry 1 is shown.
    // Hiding comes first, so the two presentations are not both active.
    if (ColoredMap[toFirst ? 1 : 0]) ColoredMap[toFirst ? 1 : 0]->SetActive(false);
    if (ColoredMap[toFirst ? 0 : 1]) ColoredMap[toFirst ? 0 : 1]->SetActive(true);
    PlayPress(ColoredMapButton);
}

void MenuUI::ResetProgress() {
    GetEngine().Prefs().DeleteAll();
    GetEngine().Scenes().LoadScene(c_worldMapScene);
}

void MenuUI::SoftResetProgress() {
    // Has to be read before DeleteAll, which wipes the upgrades along with the other preferences.
    const int skinLevel = SkinBuy ? SkinBuy->Count() : 0;
    GetEngine().Prefs().DeleteAll();
    // Saving after DeleteAll keeps the wipe from touching what is written here; the same goes for
    // the skin level below.
    SkinSaver::Save();
    if (SkinBuy) SkinBuy->SetCount(skinLevel);
    GetEngine().Scenes().LoadScene(c_selectionScene);
}

void MenuUI::UnlockAll() {
    PreferenceStore& prefs = GetEngine().Prefs();
    prefs.DeleteAll();
    // Both counts are stored after the wipe, or DeleteAll would drop them again.
    prefs.SetInt(c_hatsCountKey, _unlockAllSkinCount);
    prefs.SetInt(c_facesCountKey, _unlockAllSkinCount);
    GetEngine().Scenes().LoadScene(c_menuScene);
}

void MenuUI::LoadGame() {
    StartRoutine(FadeIntoGame());
}

Routine MenuUI::FadeIntoGame() {
    if (_fade) {
        _fade->GetObject().SetActive(true);
        _fade->SetTrigger(c_fadeTrigger);
    }
    // The wait runs even when no fader is set, so the load is delayed by the same time either way.
    co_await Wait::Seconds(_fadeSeconds);
    GetEngine().Scenes().LoadScene(c_gameplayScene);
}

void MenuUI::Paint(SettingButton button, bool on) {
    if (SettingsColor[button]) SettingsColor[button]->color = ActiveColor[on ? 1 : 0];
}

void MenuUI::PlayPress(SettingButton button) {
    if (SettingsAnim[button]) SettingsAnim[button]->Play(c_pressState);
}

void MenuUI::SwitchMusic(bool on) {
    // The music is the audio source on the main camera; without a camera or a source there, the
    // call does nothing.
    Camera* camera = Camera::Main(GetEngine());
    if (AudioSource* music = camera ? camera->GetComponent<AudioSource>() : nullptr)
        music->SetEnabled(on);
}
