// A battle's sound: the node tells of its sends, hits and captures, its template gives it a
// sounder with the voice takes, the "Voices" setting silences it, and a headless battle hears a
// node speak take after take, not once per scene; the battle music loops unless switched off.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BattleFixture.h"
#include "battle/BallSounder.h"
#include "platform/assets/Resources.h"
#include "platform/audio/HeadlessSound.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "shell/MenuUI.h"
#include "worldmap/InGameSettings.h"

namespace {
class NodeVoice : public BattleFixture {
protected:
    void SetUp() override { BuildBattle(); }

    static AudioSource& SourceOf(Node& node) {
        return *node.GetObject().GetComponent<AudioSource>();
    }
    // Frames until `seconds` have passed, counting the times the node's voice started.
    int TakesOver(Node& node, double seconds) {
        int takes = 0;
        bool was = SourceOf(node).IsPlaying();
        for (int64_t i = 0, n = int64_t(seconds * 60); i < n; ++i) {
            Frames(1);
            const bool now = SourceOf(node).IsPlaying();
            takes += now && !was;
            was = now;
        }
        return takes;
    }
};

TEST_F(NodeVoice, TellsOfSendsHitsAndCaptures) {
    Launch({{{-1, 0}, 0}, {{1, 0}, 1}});
    Node& player = NodeAt(0);
    Node& enemy = NodeAt(1);
    int attacks = 0, hits = 0;
    std::vector<std::pair<int, int>> captures;
    player.OnAttack.AddListener([&] { ++attacks; });
    enemy.OnHit.AddListener([&] { ++hits; });
    enemy.OnCaptured.AddListener([&](int from, int to) { captures.push_back({from, to}); });
    Hold(enemy, 2);
    player.SetUnitCount(5);
    player.SendUnitsTo(enemy);
    Seconds(2);
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(captures, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(NodeVoice, TheTemplateGivesTheNodeItsTakes) {
    Launch({{{-1, 0}, 0}, {{1, 0}, 1}});
    const BallSounder* sounder = NodeAt(0).GetObject().GetComponent<BallSounder>();
    ASSERT_NE(sounder, nullptr);
    for (const auto* takes : {&sounder->Damage, &sounder->Attack, &sounder->Get, &sounder->Lose})
        EXPECT_FALSE(takes->empty());
    EXPECT_TRUE(SourceOf(NodeAt(0)).IsActiveAndEnabled());
}

TEST_F(NodeVoice, TheVoicesSettingSilencesTheNodes) {
    engine.Prefs().SetInt("Voices", 1);
    Launch({{{-1, 0}, 0}, {{1, 0}, 1}});
    EXPECT_FALSE(SourceOf(NodeAt(0)).IsActiveAndEnabled());
    EXPECT_FALSE(SourceOf(NodeAt(1)).IsActiveAndEnabled());
}

TEST_F(NodeVoice, AHeadlessBattleHearsTakeAfterTake) {
    HeadlessSound sound(engine, Resources::Root() / "Audio");
    Launch({{{-1, 0}, 0}, {{1, 0}, 1}});
    Node& enemy = NodeAt(1);
    Hold(enemy, 60);
    NodeAt(0).SetUnitCount(60);
    NodeAt(0).SendUnitsTo(enemy);
    // Some fifty hits, one in five voiced unless a take is still playing: a quarter-second take
    // ends and the node speaks again.
    EXPECT_GE(TakesOver(enemy, 5), 2);
}

// A scripted battle heard through the headless player, counted as the window counts clip
// starts: every change of hands sounds its capture clip, while the balls' voices keep their
// one-in-five chance and never speak over themselves.
class BattleSounds : public BattleFixture {
protected:
    void SetUp() override {
        BattleSceneSettings settings = TestSettings();
        settings.CaptureSound = BattleSceneSettings::Load().CaptureSound;
        capture = settings.CaptureSound;
        BuildBattle(settings);
    }
    // What the game asked of the nodes' sounds: every send, hit and change of hands.
    void CountAsks(Node& node) {
        node.OnCaptured.AddListener([this](int, int) { ++captures, ++asked; });
        node.OnHit.AddListener([this] { ++asked; });
        node.OnAttack.AddListener([this] { ++asked; });
    }

    std::string capture;
    int captures = 0, asked = 0;
};

TEST_F(BattleSounds, EveryCaptureIsHeardAndTheVoicesKeepTheirChance) {
    HeadlessSound sound(engine, Resources::Root() / "Audio");
    Launch({{{-1, 0}, 0}, {{1, 0}, 1}, {{0, 1.5f}, 2}});
    for (size_t i = 0; i < 3; ++i) CountAsks(NodeAt(i));
    Hold(NodeAt(1), 3);
    Hold(NodeAt(2), 3);
    NodeAt(0).SetUnitCount(40);
    NodeAt(0).SendUnitsTo(NodeAt(1));
    Seconds(3);
    NodeAt(1).SendUnitsTo(NodeAt(2));
    Seconds(3);
    ASSERT_EQ(captures, 2);
    int voices = 0;
    for (const auto& [clip, starts] : sound.ClipStarts())
        if (clip != capture) voices += starts;
    EXPECT_EQ(sound.ClipStarts().at(capture), captures);
    EXPECT_GT(voices, 0);
    EXPECT_LT(voices, asked);
}

// The battle's music: the camera's source loops the battle clip from the launch on, and stays
// off when the map's music switch found the "Music" setting off.
class BattleMusic : public BattleFixture, public testing::WithParamInterface<int> {};

TEST_P(BattleMusic, LoopsUnlessTheSettingSilencesIt) {
    const int musicOff = GetParam();
    engine.Prefs().SetInt(MenuUI::c_musicKey, musicOff);
    BattleSceneSettings settings = TestSettings();
    settings.BattleMusic = BattleSceneSettings::Load().BattleMusic;
    BuildBattle(settings);
    parts.camera->GetObject().AddComponent<InGameSettings>();
    HeadlessSound sound(engine, Resources::Root() / "Audio");
    Launch({{{-1, 0}, 0}, {{1, 0}, 1}});
    const AudioSource& music = *parts.camera->GetObject().GetComponent<AudioSource>();
    EXPECT_EQ(music.clip, settings.BattleMusic);
    Seconds(20);  // longer than the clip
    EXPECT_EQ(music.IsPlaying(), musicOff == 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, BattleMusic, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "music_off" : "music_on"; });
}  // namespace
