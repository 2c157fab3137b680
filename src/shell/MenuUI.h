// The settings menu: music, character voices, vibration and the map's colouring, each button
// tinted by whether its setting is on; the two progress resets, the unlock-all debug reset and
// the way into the game.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Animator;
class Image;
class SceneObject;
class SkinUpgrade;

class MenuUI final : public Component {
public:
    static constexpr const char* c_musicKey = "Music";
    static constexpr const char* c_voicesKey = "Voices";
    static constexpr const char* c_coloredMapKey = "ColoredMap";
    static constexpr const char* c_hatsCountKey = "HatsCount";
    static constexpr const char* c_facesCountKey = "FacesCount";
    static constexpr const char* c_fadeTrigger = "Fade";
    // The state a settings button's animator plays when pressed.
    static constexpr const char* c_pressState = "Press";

    // The order of SettingsColor and SettingsAnim.
    enum SettingButton {
        MusicButton = 0,
        VibrationButton = 1,
        ColoredMapButton = 2,
        VoicesButton = 3
    };

    // Set in the scene.
    std::array<Color, 2> ActiveColor{Color::Gray(), Color::White()};  // [0] off, [1] on
    std::array<Ref<Image>, 4> SettingsColor;
    std::array<Ref<Animator>, 4> SettingsAnim;
    std::array<Ref<SceneObject>, 2> ColoredMap;  // the two map presentations
    Ref<Animator> _fade;
    Ref<SkinUpgrade> SkinBuy;
    float _fadeSeconds = 0.5f;      // of LoadGame's fade
    int _unlockAllSkinCount = 100;  // the hat and face counts UnlockAll stores

    void SetMusic();
    void SetVoices();
    void SetVibration();
    void SetColoredMap();
    // Forgets every preference (money, level, upgrades, settings); the world map stays as saved.
    void ResetProgress();
    // As ResetProgress, but the skin upgrade's level survives and the player chooses a country
    // again.
    void SoftResetProgress();
    void UnlockAll();
    void LoadGame();
    // The privacy button does nothing.
    void Privacy() {}

private:
    void Start() override;
    void Paint(SettingButton button, bool on);
    void PlayPress(SettingButton button);
    void SwitchMusic(bool on);
    Routine FadeIntoGame();
};
