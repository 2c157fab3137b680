// The settings menu: each setting flips its stored key, its button's colour and what it
// controls; the resets forget the preferences but never the world map.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ShellFixture.h"
#include "economy/SkinUpgrade.h"
#include "platform/render/Animator.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "services/VibrationsManager.h"
#include "shell/MenuUI.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/WorldMapKeys.h"

class Menu : public ShellFixture {
protected:
    static constexpr Color c_off{0.2f, 0.2f, 0.2f, 1};
    static constexpr Color c_on{0.1f, 0.9f, 0.1f, 1};

    Menu() {
        // UnlockAll and LoadGame open these two scenes by name, so both must be registered before
        // a test can arrive there.
        RegisterStandIn("Menu", 3);
        RegisterStandIn("Gameplay", 4);
        Load(c_selectionScene);
    }

    // The menu as the scene builds it, started.
    MenuUI& MakeMenu() {
        SceneObject& cameraObject = scene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>();
        music = &cameraObject.AddComponent<AudioSource>();
        SceneObject& object = scene().CreateObject("Menu");
        MenuUI& menu = object.AddComponent<MenuUI>();
        // Index 0 is the off colour and index 1 the on colour, the reverse of the stored music and
        // voices keys, where 0 means on.
        menu.ActiveColor = {c_off, c_on};
        // The image and the animator of one setting share an index, and MenuUI::SettingButton is
        // used to look up both.
        for (size_t i = 0; i < menu.SettingsColor.size(); ++i) {
            SceneObject& button = scene().CreateObject("Button", &object);
            menu.SettingsColor[i] = &button.AddComponent<Image>();
            menu.SettingsAnim[i] = &button.AddComponent<Animator>();
        }
        // Starts in the state that belongs to key 0: the first presentation is active and the
        // second hidden.
        menu.ColoredMap = {&scene().CreateObject("MapPlain"), &scene().CreateObject("MapColored")};
        menu.ColoredMap[1]->SetActive(false);
        menu.SkinBuy = &scene().CreateObject("SkinUpgrade").AddComponent<SkinUpgrade>();
        SceneObject& fade = scene().CreateObject("Fade");
        menu._fade = &fade.AddComponent<Animator>();
        // Hidden at the start, so that LoadGame has to activate it before its fade trigger can be
        // seen to work.
        fade.SetActive(false);
        Frames(1);
        return menu;
    }
    Color ColorOf(MenuUI& menu, MenuUI::SettingButton button) {
        return menu.SettingsColor[button]->color;
    }
    bool Pressed(MenuUI& menu, MenuUI::SettingButton button) {
        return menu.SettingsAnim[button]->CurrentState() == MenuUI::c_pressState;
    }

    Ref<AudioSource> music;
};

TEST_F(Menu, AFreshStartStoresMusicAndVoicesOnAndPaintsEveryButtonOn) {
    MenuUI& menu = MakeMenu();
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that the menu wrote
    // its defaults.
    EXPECT_EQ(prefs().GetInt(MenuUI::c_musicKey, -1), 0);
    EXPECT_EQ(prefs().GetInt(MenuUI::c_voicesKey, -1), 0);
    EXPECT_EQ(ColorOf(menu, MenuUI::MusicButton), c_on);
    EXPECT_EQ(ColorOf(menu, MenuUI::VoicesButton), c_on);
    EXPECT_EQ(ColorOf(menu, MenuUI::VibrationButton), c_on);
    EXPECT_TRUE(music->Enabled());
}

TEST_F(Menu, StoredMusicOffSilencesTheCameraAtStart) {
    // Stored before MakeMenu because the menu applies the settings in its first frame. A value of
    // 1 means off.
    prefs().SetInt(MenuUI::c_musicKey, 1);
    prefs().SetInt(MenuUI::c_voicesKey, 1);
    VibrationsManager::SetVibrationsEnabled(false);
    MenuUI& menu = MakeMenu();
    EXPECT_EQ(ColorOf(menu, MenuUI::MusicButton), c_off);
    EXPECT_EQ(ColorOf(menu, MenuUI::VoicesButton), c_off);
    EXPECT_EQ(ColorOf(menu, MenuUI::VibrationButton), c_off);
    EXPECT_FALSE(music->Enabled());
}

TEST_F(Menu, EachSettingFlipsItsKeyItsColourAndPlaysItsButton) {
    MenuUI& menu = MakeMenu();
    menu.SetMusic();
    EXPECT_EQ(prefs().GetInt(MenuUI::c_musicKey), 1);
    EXPECT_EQ(ColorOf(menu, MenuUI::MusicButton), c_off);
    EXPECT_FALSE(music->Enabled());
    // Read straight after the call, so the button's press state must be entered at once and not on
    // a later frame.
    EXPECT_TRUE(Pressed(menu, MenuUI::MusicButton));
    // The second press has to bring back both the key and the sound; a setter that only switched
    // off would pass the checks above.
    menu.SetMusic();
    EXPECT_EQ(prefs().GetInt(MenuUI::c_musicKey), 0);
    EXPECT_TRUE(music->Enabled());

    menu.SetVoices();
    EXPECT_EQ(prefs().GetInt(MenuUI::c_voicesKey), 1);
    EXPECT_EQ(ColorOf(menu, MenuUI::VoicesButton), c_off);
    EXPECT_TRUE(Pressed(menu, MenuUI::VoicesButton));

    menu.SetVibration();
    // Vibration is checked through VibrationsManager, which holds the setting, and not through a
    // key of the menu.
    EXPECT_FALSE(VibrationsManager::VibrationsEnabled());
    EXPECT_EQ(ColorOf(menu, MenuUI::VibrationButton), c_off);
    EXPECT_TRUE(Pressed(menu, MenuUI::VibrationButton));
}

TEST_F(Menu, TheColouredMapSwapsTheTwoPresentations) {
    MenuUI& menu = MakeMenu();
    menu.SetColoredMap();
    EXPECT_EQ(prefs().GetInt(MenuUI::c_coloredMapKey), 1);
    EXPECT_EQ(ColorOf(menu, MenuUI::ColoredMapButton), c_off);
    // Exactly one presentation is active at a time: key 1 shows the second, key 0 the first. The
    // second press checks the way back.
    EXPECT_FALSE(menu.ColoredMap[0]->ActiveSelf());
    EXPECT_TRUE(menu.ColoredMap[1]->ActiveSelf());
    EXPECT_TRUE(Pressed(menu, MenuUI::ColoredMapButton));
    menu.SetColoredMap();
    EXPECT_EQ(prefs().GetInt(MenuUI::c_coloredMapKey), 0);
    EXPECT_EQ(ColorOf(menu, MenuUI::ColoredMapButton), c_on);
    EXPECT_TRUE(menu.ColoredMap[0]->ActiveSelf());
    EXPECT_FALSE(menu.ColoredMap[1]->ActiveSelf());
}

TEST_F(Menu, ResetProgressForgetsMoneyAndLevelButKeepsTheSavedProvinces) {
    // The province record and the tutorial flag go into saves, while money and level are
    // preferences. Only the preferences may be wiped, so the two stores must stay separate.
    const std::string regionKey = WorldMapKeys::RegionSaveData("France");
    const nlohmann::json record = {{"changes", {{0, 0}, {3, 0}}}};
    saves().SaveJson(regionKey, record);
    saves().SaveBool(WorldMapKeys::TutorEnd, true);
    Money::SetMoneyCount(4321);
    Level::SetCurrent(7);
    MakeMenu().ResetProgress();
    Frames(1);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
    // With its key forgotten, the money falls back to the starting 100 and not to 0; the level
    // falls back to 0.
    EXPECT_EQ(Money::MoneyCount(), 100);
    EXPECT_EQ(Level::Current(), 0);
    nlohmann::json kept;
    ASSERT_TRUE(saves().LoadJson(regionKey, kept));
    // Compares the whole record, so a province that was rewritten or partly lost fails as well as
    // one that was deleted.
    EXPECT_EQ(kept, record);
    EXPECT_TRUE(saves().LoadBool(WorldMapKeys::TutorEnd));
}

TEST_F(Menu, SoftResetKeepsTheSkinUpgradeAndReturnsToCountrySelection) {
    // The upgrade count is itself a preference, so the soft reset has to carry it across the wipe
    // that takes the money from 900 back to 100.
    prefs().SetInt(SkinUpgrade::c_countKey, 4);
    Money::SetMoneyCount(900);
    MakeMenu().SoftResetProgress();
    Frames(1);
    EXPECT_EQ(ActiveScene(), c_selectionScene);
    EXPECT_EQ(prefs().GetInt(SkinUpgrade::c_countKey), 4);
    EXPECT_EQ(Money::MoneyCount(), 100);
}

TEST_F(Menu, UnlockAllForgetsThePreferencesAndOpensTheMenuScene) {
    Money::SetMoneyCount(900);
    MakeMenu().UnlockAll();
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Menu");
    // Both counts must be present after the wipe, so they have to be written once the old
    // preferences are gone.
    EXPECT_EQ(prefs().GetInt(MenuUI::c_hatsCountKey), 100);
    EXPECT_EQ(prefs().GetInt(MenuUI::c_facesCountKey), 100);
    // Asks for the key itself, because MoneyCount reports the starting amount when nothing is
    // stored.
    EXPECT_FALSE(prefs().HasKey(Money::c_moneyKey));
}

TEST_F(Menu, LoadGameFadesThenOpensGameplay) {
    MenuUI& menu = MakeMenu();
    // Changed after the menu has started, so LoadGame must read the length when it is called. At
    // 0.4 seconds the old scene is still active; 0.2 more makes 0.6, past the 0.5 second fade.
    menu._fadeSeconds = 0.5f;
    menu.LoadGame();
    EXPECT_TRUE(menu._fade->GetObject().ActiveSelf());
    EXPECT_TRUE(menu._fade->IsTriggerSet(MenuUI::c_fadeTrigger));
    Seconds(0.4);
    EXPECT_EQ(ActiveScene(), c_selectionScene);
    Seconds(0.2);
    EXPECT_EQ(ActiveScene(), "Gameplay");
}
