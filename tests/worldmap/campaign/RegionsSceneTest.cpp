// The real "Regions" scene from a save in which the player has chosen France: the map opens with
// the player's country, attack targets and king balls; a tap on an attack button through the
// player's input starts a battle on the area around it; the win (F1) hands the frontier to the
// player; and the next start shows it in the player's colour with the king on its last province.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <set>
#include <tuple>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "lootboxes/LootBoxData.h"
#include "lootboxes/LootBoxManager.h"
#include "platform/assets/Resources.h"
#include "platform/audio/HeadlessSound.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/RegionsScene.h"
#include "scenes/RegionsSceneFixture.h"
#include "services/PopUpsManager.h"
#include "shell/EndStageController.h"
#include "shell/MenuUI.h"
#include "shell/ShellSettings.h"
#include "skins/catalogue/TerritoryPalette.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignSettings.h"
#include "worldmap/EnemyAttackPopUp.h"
#include "worldmap/MapCameraSettings.h"
#include "worldmap/MarkerContrast.h"
#include "worldmap/PlayerMarker.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/SpawnerDecarativeUnitRegions.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/MapBall.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using Tamber::Balance::GameManager;

namespace {

class RegionsSceneRun : public RegionsSceneFixture {
protected:
    void Load() {
        engine.Scenes().LoadScene(RegionsScene::Name);
        Frames(2);
    }
    RegionFractionsSystem& Campaign() { return *RegionFractionsSystem::Instance; }
    Tamber::ProceduralLevels::ProvinceNeibors& Targets() { return *Campaign()._neiborsGenerator; }

    ProvincePtr Named(const std::string& name) {
        for (const Ref<Region>& region : Campaign().Regions)
            for (const ProvincePtr& province : region->Provinces)
                if (province->Name() == name) return province;
        return nullptr;
    }

    // The text of the first active label of that name.
    std::string ShownText(const std::string& name) {
        for (const Text* text : engine.GetScene().FindObjectsOfType<Text>())
            if (text->GetObject().Name() == name) return text->GetText();
        return "(no " + name + ")";
    }
    Button* ShownButton(const std::string& name) {
        for (Button* button : engine.GetScene().FindObjectsOfType<Button>())
            if (button->GetObject().Name() == name) return button;
        return nullptr;
    }
    // Presses the shown button of this name; false when none shows.
    bool Press(const char* name) {
        SceneObject* object = engine.GetScene().Find(name);
        if (!object || !object->GetComponent<Button>()) return false;
        object->GetComponent<Button>()->Press();
        Frames(1);
        return true;
    }
    bool Shown(const char* name) { return engine.GetScene().Find(name) != nullptr; }
};

// A selection already stored ends the tutorial even when its mark is damaged: the map is the
// campaign's, with attack targets, and the damage is reported.
TEST_F(RegionsSceneRun, AStoredSelectionOpensTheCampaignWhenTheTutorialMarkIsDamaged) {
    engine.Saves().SaveString(WorldMapKeys::TutorEnd, "x");
    engine.Saves().SaveBool(WorldMapKeys::FracSelected, true);
    Load();
    Seconds(1);
    EXPECT_FALSE(Targets().ProvinceTargets.empty());
    EXPECT_TRUE(Log::Contains("\"TUTOR_END\" does not hold a usable bool", LogLevel::Warning));
}

TEST_F(RegionsSceneRun, AnAttackWonInBattleStaysThePlayersAfterTheNextStart) {
    Load();
    const Fraction& player = Campaign().Fractions[c_player];
    ASSERT_EQ(player.Provinces.size(), 7u);
    ASSERT_TRUE(player.MainBall);
    EXPECT_EQ(player.ProvinceWithKing->ParentRegion->Name(), c_country);

    // The map opens under its play control; the opening camera move ends first.
    AttackFirstTarget();

    ASSERT_TRUE(GameManager::CurrentRegion);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
    std::vector<ProvincePtr> frontier;
    Tamber::ProceduralLevels::NeiborHelper::GetProvinceNeibors(
        GameManager::CurrentRegion->Provinces, frontier, c_player);
    ASSERT_FALSE(frontier.empty());
    PressKey(KeyCode::F1);
    Seconds(1);

    const std::string king = frontier.back()->Name();
    EXPECT_EQ(engine.Saves().LoadString(WorldMapKeys::KingPosition("Player")), king);
    std::set<std::string> conquered;
    for (const ProvincePtr& province : frontier) conquered.insert(province->Name());

    Load();
    const Color playerColor = Campaign().BodyColor(c_player);
    for (const std::string& name : conquered) {
        const ProvincePtr province = Named(name);
        ASSERT_TRUE(province) << name;
        EXPECT_EQ(province->Fraction, c_player) << name;
        EXPECT_EQ(province->ProvinceSprite->color, playerColor) << name;
    }
    const Fraction& after = Campaign().Fractions[c_player];
    // At the level the win reached, the links may have brought the player more.
    EXPECT_GE(after.Provinces.size(), 7 + conquered.size());
    ASSERT_TRUE(after.ProvinceWithKing);
    EXPECT_EQ(after.ProvinceWithKing->Name(), king);
    ASSERT_TRUE(after.MainBall);
    EXPECT_EQ(after.MainBall->GetTransform().Position().XY(),
              (after.ProvinceWithKing->Pos() - Vector3{0, 0.1f, 0}).XY());
}

// What the player has stays in view: the map's top bar counts the level and the provinces, the
// battle names its level, and the win screen says what the battle brought.
TEST_F(RegionsSceneRun, TheTopBarTheBattleAndTheWinScreenTellWhatThePlayerHas) {
    Load();
    EXPECT_EQ(ShownText("LevelText"), "LEVEL 2");
    EXPECT_EQ(ShownText("ProvincesText"), "7 provinces");
    EXPECT_EQ(ShownText("IncomeText").front(), '+');

    AttackFirstTarget();
    Frames(1);
    EXPECT_EQ(ShownText("Battle Level"), "LEVEL 2");
    PressKey(KeyCode::F1);
    Seconds(1);
    const int taken = int(Campaign().Fractions[c_player].Provinces.size()) - 7;
    ASSERT_GT(taken, 0);
    EXPECT_EQ(ShownText("Summary"), "Level 3 reached, " + std::to_string(taken) +
                                        (taken == 1 ? " province" : " provinces") + " taken");

    Load();
    const size_t provinces = Campaign().Fractions[c_player].Provinces.size();
    EXPECT_EQ(ShownText("LevelText"), "LEVEL 3");
    EXPECT_EQ(ShownText("ProvincesText"), std::to_string(provinces) + " provinces");
    // Live: a change shows in the next frame.
    Level::SetCurrent(7);
    Frames(1);
    EXPECT_EQ(ShownText("LevelText"), "LEVEL 8");
}

// The end of a battle is heard: the win screen's sting as it shows after a win, the lose
// screen's after a loss, each once and only its own.
class EndScreenStings : public RegionsSceneRun, public testing::WithParamInterface<bool> {};

TEST_P(EndScreenStings, PlayOnceAsTheirScreenShows) {
    const bool won = GetParam();
    const HeadlessSound sound(engine, Resources::Root() / "Audio");
    const ShellSettings shell = ShellSettings::Load();
    const auto heard = [&sound](const std::string& clip) {
        const auto it = sound.ClipStarts().find(clip);
        return it == sound.ClipStarts().end() ? 0 : it->second;
    };
    Load();
    AttackFirstTarget();
    Frames(1);
    if (won)
        PressKey(KeyCode::F1);
    else
        GameManager::Instance->OnLoseEvent.Invoke();
    Seconds(1);
    EXPECT_EQ(heard(shell.WinSound), won ? 1 : 0);
    EXPECT_EQ(heard(shell.LoseSound), won ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EndScreenStings, testing::Bool(),
                         [](const auto& info) { return info.param ? "won" : "lost"; });

// Escape closes the window on top, then the one under it; with none up it opens the settings,
// which it closes again.
TEST_F(RegionsSceneRun, EscapeClosesTheTopWindowFirstThenOpensTheSettings) {
    Load();
    ASSERT_TRUE(ShownButton("OpenUpgrades"));
    ShownButton("OpenUpgrades")->onClick.Invoke();
    Seconds(1);
    ASSERT_TRUE(ShownButton("ExtraMoneyButton"));
    ShownButton("ExtraMoneyButton")->onClick.Invoke();
    Seconds(1);
    ASSERT_TRUE(ShownButton("NoExtraMoney"));
    ASSERT_TRUE(ShownButton("CloseUpgrades"));

    PressKey(KeyCode::Escape);
    Seconds(1);
    EXPECT_FALSE(ShownButton("NoExtraMoney"));
    EXPECT_TRUE(ShownButton("CloseUpgrades"));
    PressKey(KeyCode::Escape);
    Seconds(1);
    EXPECT_FALSE(ShownButton("CloseUpgrades"));
    EXPECT_FALSE(ShownButton("SettingsBack"));
    PressKey(KeyCode::Escape);
    Seconds(1);
    EXPECT_TRUE(ShownButton("OpenUpgrades"));
    EXPECT_TRUE(ShownButton("SettingsBack"));
    EXPECT_FALSE(ShownButton("OpenSettings"));
    PressKey(KeyCode::Escape);
    Seconds(1);
    EXPECT_FALSE(ShownButton("SettingsBack"));
    EXPECT_TRUE(ShownButton("OpenSettings"));
}

// In a battle Escape leaves the settings shut: the map is not what the player looks at.
TEST_F(RegionsSceneRun, EscapeInABattleOpensNothing) {
    Load();
    AttackFirstTarget();
    ASSERT_TRUE(GameManager::CurrentRegion);
    PressKey(KeyCode::Escape);
    Seconds(1);
    EXPECT_FALSE(ShownButton("SettingsBack"));
}

// The battle's start writes the map's changed records at once, through the saver the scene
// binds to it; the way back from the won battle waits for the world turn before the map reloads.
TEST_F(RegionsSceneRun, ABattleWritesTheChangedMapAtItsStartAndReloadsAfterTheWorldTurn) {
    Load();
    Region& untouched = *Campaign().Regions.back();
    untouched.SaveData.ProvPower.at(0) = 3;
    untouched.SaveData.IsDirty = true;

    AttackFirstTarget();
    ASSERT_TRUE(GameManager::CurrentRegion);
    const SaveDataRegion stored = LoadRecord(engine.Saves(), untouched.SaveKey(), SaveDataRegion{});
    ASSERT_FALSE(stored.ProvPower.empty());
    EXPECT_EQ(stored.ProvPower[0], 3);

    PressKey(KeyCode::F1);
    Seconds(1);
    Log::Clear();
    EndStageController::Instance->RestartGame();
    Frames(3);
    EXPECT_TRUE(EndStageController::Instance && EndStageController::Instance->IsReturning());
    Seconds(10);
    EXPECT_TRUE(Log::Contains("AI turn: "));
    EXPECT_FALSE(GameManager::CurrentRegion);
}

// After Continue the loading screen covers the end screen and counts the AI countries' turn up
// until the map is back.
TEST_F(RegionsSceneRun, TheWayBackShowsTheWorldTurnOnTheLoadingScreen) {
    Load();
    AttackFirstTarget();
    PressKey(KeyCode::F1);
    Seconds(1);
    EndStageController::Instance->RestartGame();
    Frames(1);
    ASSERT_NE(engine.GetScene().Find("LoadingScreen"), nullptr);
    std::set<std::string> shown;
    for (int frame = 0; frame < 600 && EndStageController::Instance; ++frame) {
        if (const SceneObject* percent = engine.GetScene().Find("LoadingPercent"))
            shown.insert(percent->GetComponent<Text>()->GetText());
        Frames(1);
    }
    EXPECT_FALSE(EndStageController::Instance && EndStageController::Instance->IsReturning());
    EXPECT_TRUE(shown.contains("100%"));
    EXPECT_GT(shown.size(), 3u) << "the bar moves with the turn";
    EXPECT_EQ(engine.GetScene().Find("LoadingScreen"), nullptr);
}

// The first battle of a run is framed at the area's size: the banner strip check lets the
// camera zoom although no earlier move has ended (the first level's battle starts at once). The
// map's attack markers are gone from the board, which is not greyed with the map around it.
TEST_F(RegionsSceneRun, TheFirstBattleOfARunZoomsOntoItsColouredBoardWithoutTheAttackMarkers) {
    Level::SetCurrent(0);
    Load();
    ASSERT_TRUE(GameManager::CurrentRegion);
    Seconds(4);
    const CameraToRegion& camera = *CameraToRegion::Instance;
    EXPECT_NEAR(camera.CamSize(), camera.size, 0.01f);
    // The board's provinces keep their bases' colours; only the map around them goes grey.
    const Color grey = BattleSceneSettings::Load().GreyColor;
    for (const ProvincePtr& province : GameManager::CurrentRegion->Provinces)
        EXPECT_NE(province->ProvinceSprite->color, grey) << province->Name();
    ASSERT_FALSE(Targets().Markers.empty());
    for (const auto& marker : Targets().Markers) EXPECT_FALSE(marker->ActiveSelf());
}

// On a reload from inside the game the camera stands close at once: the kings must be scaled
// to it in the first frame, not after the links have had their frames.
TEST_F(RegionsSceneRun, KingBallsAreScaledToTheZoomFromTheFirstFrame) {
    engine.Saves().SaveBool(WorldMapKeys::WasRestart, true);
    Load();
    const float size = Camera::Main(engine)->orthographicSize;
    const float expected = std::min(size * ScaleRegionBallsSystem::c_ballScalePerSize,
                                    ScaleRegionBallsSystem::c_maxScale);
    const Fraction& player = Campaign().Fractions[c_player];
    ASSERT_TRUE(player.MainBall);
    EXPECT_FLOAT_EQ(player.MainBall->GetTransform().LocalScale().x, expected);
}

TEST_F(RegionsSceneRun, AQuickTapOnAPartOfTheWorldLooksThere) {
    Load();
    Seconds(1);
    TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
    const MapCameraSettings::WorldPartPlace asia = MapCameraSettings::Load().WorldParts.at(3);
    ASSERT_EQ(asia.Name, "Asia");
    const Vector3 near = {asia.ToPart.x + asia.Radius / 2, asia.ToPart.y, 0};
    CameraToRegion::PutMainCameraOver(engine, near);
    TapWorld(near);
    EXPECT_EQ(Camera::Main(engine)->GetTransform().Position().XY(), asia.ToPart);
}

TEST_F(RegionsSceneRun, TheEnemyAttackWindowClosesOnEachOfItsAnswers) {
    Load();
    EnemyAttackPopUp* window = nullptr;
    for (const auto& object : engine.GetScene().Objects())
        if (!window) window = object->GetComponent<EnemyAttackPopUp>();
    ASSERT_TRUE(window);
    for (const char* answer : {"ManualDefence", "GiveUp"}) {
        // The visit itself may have queued it already.
        if (!window->GetObject().ActiveInHierarchy()) PopUpsManager::ToQueue(*window);
        ASSERT_TRUE(window->GetObject().ActiveInHierarchy()) << answer;
        SceneObject* button = engine.GetScene().Find(answer);
        ASSERT_TRUE(button) << answer;
        button->GetComponent<Button>()->Press();
        EXPECT_FALSE(window->GetObject().ActiveInHierarchy()) << answer;
    }
}

TEST_F(RegionsSceneRun, TheMapPlaysItsMusicUnlessTheSettingSilencesIt) {
    for (const int musicOff : {0, 1}) {
        engine.Prefs().SetInt(MenuUI::c_musicKey, musicOff);
        Load();
        const AudioSource& music = *Camera::Main(engine)->GetComponent<AudioSource>();
        EXPECT_EQ(music.clip, CampaignSettings::Load().MapMusic);
        EXPECT_EQ(music.IsPlaying(), musicOff == 0) << musicOff;
    }
}

TEST_F(RegionsSceneRun, TheMapsSettingsButtonOpensTheSettingsAndBackClosesThem) {
    Load();
    EXPECT_FALSE(Shown("Music"));
    ASSERT_TRUE(Press("OpenSettings"));
    for (const char* row :
         {"Music", "Voices", "Vibration", "ColoredMap", "ResetProgress", "RateUs", "SettingsBack"})
        EXPECT_TRUE(Shown(row)) << row;
    EXPECT_FALSE(Shown("OpenSettings"));
    ASSERT_TRUE(Press("SettingsBack"));
    EXPECT_FALSE(Shown("Music"));
    EXPECT_TRUE(Shown("OpenSettings"));
}

TEST_F(RegionsSceneRun, MusicSwitchedOffOnTheMapStopsItAndStaysOffAfterARestart) {
    Load();
    ASSERT_TRUE(Camera::Main(engine)->GetComponent<AudioSource>()->IsPlaying());
    ASSERT_TRUE(Press("OpenSettings"));
    ASSERT_TRUE(Press("Music"));
    EXPECT_EQ(engine.Prefs().GetInt(MenuUI::c_musicKey), 1);
    EXPECT_FALSE(Camera::Main(engine)->GetComponent<AudioSource>()->IsPlaying());
    Load();
    EXPECT_FALSE(Camera::Main(engine)->GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(RegionsSceneRun, ResettingFromTheMapAsksFirstAndKeepsTheMapOnYes) {
    Load();
    engine.Prefs().SetInt(MenuUI::c_musicKey, 1);
    ASSERT_TRUE(Press("OpenSettings"));
    ASSERT_TRUE(Press("ResetProgress"));
    EXPECT_EQ(Level::Current(), 1);
    ASSERT_TRUE(Press("CancelReset"));
    EXPECT_FALSE(Shown("ConfirmReset"));
    EXPECT_EQ(Level::Current(), 1);

    ASSERT_TRUE(Press("ResetProgress"));
    ASSERT_TRUE(Press("ConfirmReset"));
    Frames(2);
    EXPECT_EQ(Level::Current(), 0);
    EXPECT_NE(engine.Prefs().GetInt(MenuUI::c_musicKey), 1);
    EXPECT_TRUE(Camera::Main(engine)->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(engine.Saves().KeyExists(WorldMapKeys::RegionSaveData(c_country)));
}

TEST_F(RegionsSceneRun, ThePlayerMarkersFlagHidesWhileTheKingIsOnScreen) {
    Level::SetCurrent(3);
    Load();
    const PlayerMarker* marker = engine.GetScene().FindObjectOfType<PlayerMarker>();
    ASSERT_TRUE(marker && marker->_flagImage);
    const Fraction& player = Campaign().Fractions[c_player];
    ASSERT_TRUE(player.MainBall);
    CameraToRegion::PutMainCameraOver(engine, player.MainBall->GetTransform().Position());
    Seconds(1);
    EXPECT_FALSE(marker->_flagImage->GetObject().ActiveInHierarchy());
}

}  // namespace

// The map opens for input with the player's first gesture on "Tap to play", a drag as much as a
// tap, and the drag goes on to move the map.
TEST_F(RegionsSceneRun, ADragOnTapToPlayOpensTheMapAndMovesIt) {
    Load();
    Seconds(1);
    ASSERT_NE(GameStateManager::CurrentGameState(), GameState::Region);
    Input& input = engine.GetInput();
    Vector2 at{float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2};
    input.FeedMouseMove(at.x, at.y);
    input.FeedMouseButton(0, true);
    Frames(1);
    const Vector3 before = Camera::Main(engine)->GetTransform().Position();
    for (int i = 0; i < 20; ++i) {
        at.x -= 15;
        input.FeedMouseMove(at.x, at.y);
        Frames(1);
    }
    input.FeedMouseButton(0, false);
    Frames(2);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
    EXPECT_GT(Camera::Main(engine)->GetTransform().Position().x, before.x);
}

TEST_F(RegionsSceneRun, TheWheelOnTapToPlayOpensTheMap) {
    Load();
    Seconds(1);
    engine.GetInput().FeedMouseMove(float(engine.GetScreen().width) / 2,
                                    float(engine.GetScreen().height) / 2);
    engine.GetInput().FeedWheel(1);
    Frames(2);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
}

// The home button brings the camera back over the player's king from anywhere on the map.
TEST_F(RegionsSceneRun, HomeBringsTheCameraBackOverThePlayersKing) {
    Load();
    Seconds(1);
    TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
    const Ref<MapBall>& king = Campaign().Fractions.front().MainBall;
    ASSERT_TRUE(king);
    CameraToRegion::PutMainCameraOver(engine, {-10, -5, 0});
    Button* home = ShownButton("Home");
    ASSERT_TRUE(home);
    home->Press();
    Seconds(2);
    const Vector2 camera = Camera::Main(engine)->GetTransform().Position().XY();
    EXPECT_NEAR((camera - king->GetTransform().Position().XY()).Magnitude(), 0, 0.01f);
}

// After the battle, the world turn and the reload, the map opens over the province the battle
// was about rather than over the king.
TEST_F(RegionsSceneRun, TheMapAfterABattleShowsTheProvinceItWasAbout) {
    // Past the levels whose tutorials move the camera to a province of their own.
    Level::SetCurrent(3);
    Load();
    AttackFirstTarget();
    ASSERT_TRUE(Campaign().BattleProvince());
    const Vector2 fought = Campaign().BattleProvince()->Pos().XY();
    PressKey(KeyCode::F1);
    Seconds(1);
    EndStageController::Instance->RestartGame();
    Seconds(10);
    ASSERT_FALSE(GameManager::CurrentRegion);
    const Vector2 camera = Camera::Main(engine)->GetTransform().Position().XY();
    EXPECT_NEAR((camera - fought).Magnitude(), 0, 0.01f);
}

namespace {
Color SafeColour(int fraction) {
    const nlohmann::json& c =
        Resources::Load("Data/palette").at("SafePalette").at(size_t(fraction));
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}
}  // namespace

// The colour-blind safe colours, switched on in the map's settings, repaint the countries at once,
// stay on at the next start and colour the battle's bases too; the player keeps the flag's colour.
TEST_F(RegionsSceneRun, TheSafeColoursRepaintTheMapStayOnAndColourTheBattle) {
    Load();
    const ProvincePtr german = Named("Germany 1");
    ASSERT_TRUE(german && german->Fraction > 0);
    const int germany = german->Fraction;
    const Color flag = german->ProvinceSprite->color;
    const Color player = Named("France 1")->ProvinceSprite->color;
    ASSERT_NE(flag, SafeColour(germany));

    ASSERT_TRUE(Press("OpenSettings"));
    ASSERT_TRUE(Press("Colours"));
    EXPECT_EQ(german->ProvinceSprite->color, SafeColour(germany));
    EXPECT_EQ(ShownButton("Colours")->GetObject().GetComponentInChildren<Text>()->GetText(),
              "Colours: colour-blind safe");
    EXPECT_EQ(Named("France 1")->ProvinceSprite->color, player);

    Load();
    EXPECT_EQ(Named("Germany 1")->ProvinceSprite->color, SafeColour(germany));
    AttackFirstTarget();
    ASSERT_TRUE(GameManager::CurrentRegion);
    bool sawCountry = false;
    for (const Ref<Node>& node : GameManager::Instance->Nodes) {
        if (!node || node->Fraction() <= 0 || node->Fraction() >= 67) continue;
        EXPECT_EQ(SkinSystem::GetSkin(node->Fraction())->BodyColor(), SafeColour(node->Fraction()));
        sawCountry = true;
    }
    EXPECT_TRUE(sawCountry);
}

// The scene reads the colour choice and the palette once, not at every province paint: a
// preference written behind its back shows only once the switch takes it, and at once then.
TEST_F(RegionsSceneRun, TheTerritoryColoursAreReadOnceAndTakenAgainByTheSwitch) {
    Load();
    const ProvincePtr german = Named("Germany 1");
    const Color flag = german->ProvinceSprite->color;
    engine.Prefs().SetInt(TerritoryPalette::c_safeColoursKey, 1);
    german->ParentRegion->PaintProvinces();
    EXPECT_EQ(german->ProvinceSprite->color, flag);
    TerritoryPalette::SetSafeColours(true);
    german->ParentRegion->PaintProvinces();
    EXPECT_EQ(german->ProvinceSprite->color, SafeColour(german->Fraction));
}

// Every attack marker stands apart from its province: on the real map, whichever country's
// colour the player wears, on every province of any colour; and the markers France gets.
TEST_F(RegionsSceneRun, AttackMarkersStandApartFromTheirProvinces) {
    Load();
    const CampaignSettings settings = CampaignSettings::Load();
    const MarkerContrast& contrast = Targets().Contrast;
    EXPECT_EQ(contrast.MinDifference, settings.MarkerMinContrast);
    std::set<std::tuple<float, float, float>> seen;
    for (size_t fraction = 0; fraction < Campaign().Fractions.size(); ++fraction) {
        const Color player = Campaign().BodyColor(int(fraction));
        for (const Ref<Region>& region : Campaign().Regions)
            for (const ProvincePtr& province : region->Provinces) {
                const Color land = province->ProvinceSprite->color;
                if (!seen.insert(
                             {player.r + 2 * land.r, player.g + 2 * land.g, player.b + 2 * land.b})
                         .second)
                    continue;
                EXPECT_GE(MarkerContrast::Difference(contrast.TintOn(land, player), land),
                          settings.MarkerMinContrast)
                    << province->Name() << " under the colour of fraction " << fraction;
            }
    }
    ASSERT_FALSE(Targets().Markers.empty());
    for (size_t i = 0; i < Targets().ProvinceTargets.size(); ++i) {
        const SceneObject& flag = *Targets().Markers[i]->Children().front();
        EXPECT_GE(MarkerContrast::Difference(flag.GetComponent<SpriteRenderer>()->color,
                                             Targets().ProvinceTargets[i]->ProvinceSprite->color),
                  settings.MarkerMinContrast)
            << Targets().ProvinceTargets[i]->Name();
    }
}

// An attack button is a finger wide to tap in the 1080x1920 frame at every zoom the map allows.
class AttackButtonTapSize : public RegionsSceneRun,
                            public testing::WithParamInterface<const char*> {};

TEST_P(AttackButtonTapSize, IsAtLeastTheLeastWidthAtEveryZoom) {
    const MapCameraSettings camera = MapCameraSettings::Load();
    const CampaignSettings settings = CampaignSettings::Load();
    const std::map<std::string, float> sizes{{"nearest", camera.ZoomMinSize},
                                             {"start", settings.CameraStartSize},
                                             {"buttons_farthest", camera.ZoomButtonMaxSize},
                                             {"farthest", camera.ZoomMaxSize}};
    const float size = sizes.at(GetParam());
    Load();
    Seconds(1);
    Frames(int(Targets().ProvinceTargets.size()));
    Camera::Main(engine)->orthographicSize = size;
    Frames(1);
    ASSERT_FALSE(Targets().ProvButtons.empty());
    const float pixelsPerUnit = 1920 / (2 * size);
    for (const Ref<ProvinceBase>& button : Targets().ProvButtons) {
        const auto* circle = button->GetComponent<CircleCollider2D>();
        EXPECT_GE(2 * circle->WorldRadius() * pixelsPerUnit,
                  settings.AttackButtonMinTapPixels - 0.01f)
            << button->GetObject().Name() << " at camera size " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, AttackButtonTapSize,
                         testing::Values("nearest", "start", "buttons_farthest", "farthest"),
                         [](const auto& info) { return std::string(info.param); });

// The battle shows the battle alone: the map's zoom buttons, Home, Skins and Settings go while
// it runs and come back when the map takes taps again.
TEST_F(RegionsSceneRun, TheMapsControlsHideDuringABattle) {
    Level::SetCurrent(3);
    Load();
    const std::vector<const char*> controls{"ZoomIn", "Home", "ZoomOut", "OpenSkinMenu",
                                            "OpenSettings"};
    AttackFirstTarget();
    ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
    Frames(1);
    for (const char* control : controls) EXPECT_FALSE(Shown(control)) << control;
    GameStateManager::SetState(GameState::Region);
    Frames(1);
    for (const char* control : controls) EXPECT_TRUE(Shown(control)) << control;
}

// The debug build's Debug button goes with them: it would stand over the battle board.
TEST_F(RegionsSceneRun, TheDebugButtonHidesDuringABattle) {
    Level::SetCurrent(3);
    Load();
    SceneObject* open = nullptr;
    for (const auto& object : engine.GetScene().Objects())
        if (object->Name() == "OpenDebug") open = object.get();
    ASSERT_NE(open, nullptr);
    AttackFirstTarget();
    ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
    Frames(1);
    EXPECT_FALSE(open->ActiveSelf());
    GameStateManager::SetState(GameState::Region);
    Frames(1);
    EXPECT_TRUE(open->ActiveSelf());
}

// The decorative balls come out over the large countries once the map has started.
TEST_F(RegionsSceneRun, TheMapStartScattersTheDecorativeBalls) {
    Load();
    Seconds(1);
    const auto* decorations = engine.GetScene().FindObjectOfType<SpawnerDecarativeUnitRegions>();
    ASSERT_NE(decorations, nullptr);
    EXPECT_FALSE(decorations->_nodes.empty());
}

// A box opened on the map shows its rarity in the opened window's corner, a picture of its tier
// on the tier's colour; the claim puts it away with the window.
TEST_F(RegionsSceneRun, AnOpenedBoxShowsItsRarityPicture) {
    Load();
    LootBoxManager* manager = engine.GetScene().FindObjectOfType<LootBoxManager>();
    ASSERT_NE(manager, nullptr);
    manager->ClaimReward(LootBoxData::StartingAt("Wooden Chest", nullptr, std::chrono::seconds(0),
                                                 engine.GetClock().Now()),
                         nullptr);
    Frames(1);
    SceneObject* badge = engine.GetScene().Find("Rarity");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->ActiveInHierarchy());
    const Image* picture = engine.GetScene().Find("RarityIcon")->GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    const std::set<std::string> tiers{"chest-wood", "chest-silver", "chest-gold"};
    EXPECT_TRUE(tiers.contains(picture->sprite->Name())) << picture->sprite->Name();
    const std::set<std::tuple<float, float, float>> colours{
        {0.5f, 0.5f, 0.5f}, {0, 0, 1}, {1, 235.0f / 255, 4.0f / 255}};
    const Color bg = badge->GetComponent<Image>()->color;
    EXPECT_TRUE(colours.contains({bg.r, bg.g, bg.b}));

    // The claim button shows once the three places are revealed.
    Seconds(2);
    ASSERT_TRUE(Press("Claim"));
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(engine.GetScene().Find("Opened Loot Box Window"), nullptr);
}

// The map's buttons come with the levels of the shell data, each with a "NEW" badge on the
// level it comes.
namespace {
struct MapGateCase {
    int level;
    bool skins, shelf, nuke;           // shown
    bool skinsNew, shelfNew, nukeNew;  // badged
};

class MapLevelGates : public RegionsSceneRun, public testing::WithParamInterface<MapGateCase> {};
}  // namespace

TEST_P(MapLevelGates, ShowTheButtonsFromTheirLevels) {
    const MapGateCase& c = GetParam();
    Level::SetCurrent(c.level);
    Load();
    Frames(2);
    const auto shown = [this](const char* name) { return engine.GetScene().Find(name) != nullptr; };
    EXPECT_EQ(shown("OpenSkinMenu"), c.skins);
    EXPECT_EQ(shown("Shelf"), c.shelf);
    EXPECT_EQ(shown("Nuke"), c.nuke);
    EXPECT_EQ(shown("SkinsNew"), c.skinsNew);
    EXPECT_EQ(shown("ShelfNew"), c.shelfNew);
    EXPECT_EQ(shown("NukeNew"), c.nukeNew);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapLevelGates,
                         testing::Values(MapGateCase{1, true, false, false, true, false, false},
                                         MapGateCase{2, true, true, false, false, true, false},
                                         MapGateCase{3, true, true, true, false, false, true},
                                         MapGateCase{4, true, true, true, false, false, false}));
