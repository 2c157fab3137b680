// The world map's settings window across a restart: what the player switched is stored, painted
// and honoured when the game starts again (music off stays off).
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/MapSettingsWindow.h"
#include "services/VibrationsManager.h"
#include "shell/MenuUI.h"
#include "shell/ShellSettings.h"

namespace {
class MapSettings : public ShellFixture {
protected:
    // The map's camera with its music, and the settings window, started.
    MapSettingsWindow::Parts StartMap() {
        // The tagged camera and its music exist before the window is made and the frame runs, so
        // the stored music setting has something to act on. A second call after NewRun builds
        // everything again and points music at the new source.
        Load(c_worldMapScene);
        SceneObject& cameraObject = scene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        music = &cameraObject.AddComponent<AudioSource>();
        MapSettingsWindow::Parts parts = MapSettingsWindow::Make(scene());
        Frames(1);
        return parts;
    }
    void Press(const char* name) {
        SceneObject* object = scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Press();
    }
    Color ColorOf(const char* name) { return scene().Find(name)->GetComponent<Image>()->color; }

    Ref<AudioSource> music;
};

TEST_F(MapSettings, SwitchesStayAsSwitchedAfterARestart) {
    StartMap().openButton->Press();
    // Each switch is pressed once from a fresh store, so each one leaves its starting state.
    for (const char* name : {"Music", "Voices", "Vibration", "ColoredMap"}) Press(name);
    EXPECT_FALSE(music->Enabled());

    NewRun();
    MapSettingsWindow::Parts parts = StartMap();
    parts.openButton->Press();
    // The off colour is read from the same settings asset instead of being repeated here, so a
    // change of palette does not break the test.
    const Color off = ShellSettings::Load().SettingsColors[0];
    for (const char* name : {"Music", "Voices", "Vibration"}) EXPECT_EQ(ColorOf(name), off) << name;
    // Music and voices store 0 for on and 1 for off. The coloured map is checked by its key alone
    // and is left out of the colour loop above.
    EXPECT_EQ(prefs().GetInt(MenuUI::c_musicKey), 1);
    EXPECT_EQ(prefs().GetInt(MenuUI::c_voicesKey), 1);
    EXPECT_EQ(prefs().GetInt(MenuUI::c_coloredMapKey), 1);
    EXPECT_FALSE(music->Enabled());
    // Empties the log so that the blocked message can only come from the call below.
    Log::Clear();
    VibrationsManager::CallVibration(HapticTypes::Success);
    EXPECT_TRUE(
        Log::Contains("Vibration call blocked, since vibrations been disabled.", LogLevel::Debug));
}
}  // namespace
