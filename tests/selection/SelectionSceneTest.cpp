// The country-selection scene on the real map: the balls and their sizes, the repaint and draw
// order of the chosen and the previous country, a country without land picked from the list,
// the balls' one shrink, and what the start button stores and in which order.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/Node.h"
#include "platform/render/SortingGroup.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/GameStartScene.h"
#include "selection/BallsZoomer.h"
#include "selection/ChooseRegion.h"
#include "selection/CountrySearch.h"
#include "selection/DisplayingList.h"
#include "selection/DisplayingListItem.h"
#include "selection/FractionSelector.h"
#include "selection/FractionsList.h"
#include "selection/FractionsPainter.h"
#include "selection/StartBallsSpawner.h"
#include "shell/MoveToMenu.h"
#include "skins/SkinFixture.h"
#include "skins/catalogue/SkinSaver.h"
#include "worldmap/model/WorldMapKeys.h"

namespace {
// Build index of the empty scene, which the start test expects to be active one frame after
// SaveChanges.
constexpr int c_nextSceneIndex = 2;
}

// The registered scene, loaded as the boot scene would, with an empty scene after it.
class SelectionScene : public SkinFixture {
protected:
    // Both scenes are registered before the load, and the lookups wait for two frames, so they
    // search the selection scene once it has loaded and started.
    SelectionScene() {
        engine.Scenes().Register(GameStartScene::Name, GameStartScene::BuildIndex,
                                 GameStartScene::Build);
        engine.Scenes().Register("Next", c_nextSceneIndex, [](Engine&) {});
        engine.Scenes().LoadScene(GameStartScene::Name);
        Frames(2);
        selector = scene().FindObjectOfType<FractionSelector>();
        list = scene().FindObjectOfType<FractionsList>();
        regions = RegionFractionsSystem::Instance.Get();
    }

    // A fraction's id is its index in Fractions; an id out of range, such as the -1 of a failed
    // Country search, throws.
    Fraction& F(int id) { return regions->Fractions.at(size_t(id)); }
    // Only for a country with land: the others have no ball, and this dereferences it without a
    // check.
    ChooseRegion& Ball(int id) { return *F(id).StartSpawnedBall; }
    BodySkinPtr Pack(int id) { return F(id).Pack->BodyPackSkin; }
    // The first fraction after `from` with more than one province and a pack.
    int Country(int from) {
        // The search begins after the given id, so Country(Country(3)) gives a second, different
        // country. The fraction that flag-only countries play on is passed over, since it can wear
        // a flag other than its pack's.
        for (int id = from + 1; id < int(regions->Fractions.size()); ++id)
            if (F(id).Provinces.size() > 1 && F(id).Pack && id != FractionsList::c_noMapFraction)
                return id;
        return -1;
    }
    // The ball is drawn one step above its provinces in the same layer: order -5 means a ball at
    // -4, and 10 means a ball at 11.
    void ExpectPainted(int id, Color color, const std::string& layer, int order) {
        for (const ProvincePtr& province : F(id).Provinces) {
            EXPECT_EQ(province->ProvinceSprite->color, color);
            EXPECT_EQ(province->ProvinceSprite->SortingLayerName(), layer);
            EXPECT_EQ(province->ProvinceSprite->sortingOrder, order);
        }
        EXPECT_EQ(Ball(id).BallSortingGroup->SortingLayerName(), layer);
        EXPECT_EQ(Ball(id).BallSortingGroup->sortingOrder, order + 1);
    }
    // Flushes first so that reports still held in memory reach the file, then reads it as one JSON
    // object per line and returns the params of those with this name, in the order written.
    std::vector<nlohmann::json> Reports(const std::string& name) {
        engine.GetServices().analytics->Flush();
        std::vector<nlohmann::json> out;
        std::ifstream in(engine.DataDir() / FileAnalytics::DefaultFileName);
        for (std::string line; std::getline(in, line);) {
            const auto report = nlohmann::json::parse(line);
            if (report.at("name") == name) out.push_back(report.at("params"));
        }
        return out;
    }

    FractionSelector* selector = nullptr;
    FractionsList* list = nullptr;
    RegionFractionsSystem* regions = nullptr;
};

TEST_F(SelectionScene, EveryCountryWithLandGetsOneWhiteBallBehind) {
    Seconds(1);  // the fade to white
    for (size_t id = 0; id < regions->Fractions.size(); ++id) {
        const Fraction& fraction = regions->Fractions[id];
        // The check runs both ways: a country with land must have a ball, and one without must
        // not.
        EXPECT_EQ(bool(fraction.StartSpawnedBall), !fraction.Provinces.empty()) << id;
        if (fraction.Provinces.empty()) continue;
        EXPECT_EQ(fraction.StartSpawnedBall->FractionToCopy, int(id));
        ExpectPainted(int(id), Color::White(), "Default", -5);
    }
}

TEST_F(SelectionScene, SecondChoiceSendsTheFirstBackAndBringsItsOwnForward) {
    // Both ids lie above 3, so neither choice touches the player's fraction 0.
    const int a = Country(3), b = Country(a);
    Ball(a).Check();
    // Colours are compared exactly below, so each choice gets a full second, longer than the fade
    // of 0.7 seconds.
    Seconds(1);
    Ball(b).Check();
    Seconds(1);
    ExpectPainted(a, Color::White(), "Default", -5);
    ExpectPainted(b, Pack(b)->FractionColor, "MainBall", 10);
    EXPECT_EQ(selector->CurrentId(), b);
    // The ball's entry in the list is ticked and the search cleared.
    EXPECT_EQ(list->GetComponent<DisplayingList>()->SelectedItem()->Name,
              FractionsList::DropdownFraction::FormatSpriteName(Pack(b)->Flag->Name()));
}

TEST_F(SelectionScene, ColourFadesOverSevenTenthsOfASecond) {
    const int a = Country(3);
    const Color target = Pack(a)->FractionColor;
    Ball(a).Check();
    // Half of 0.7 seconds, so each channel should be midway between white's 1 and the target: a
    // target red of 0.2 gives 0.6. The tolerance leaves room for frame steps.
    Seconds(0.35);
    const Color half = F(a).Provinces.front()->ProvinceSprite->color;
    EXPECT_NEAR(half.r, (1 + target.r) / 2, 0.08f);
    // Makes 0.8 seconds in all, past the end of the fade, where the colour must be the target
    // exactly and not just near it.
    Seconds(0.45);
    EXPECT_EQ(F(a).Provinces.front()->ProvinceSprite->color, target);
}

TEST_F(SelectionScene, BallsShrinkOnceWhateverTheNumberOfChoices) {
    const int a = Country(3), b = Country(a);
    // Taken before the first choice, since the shrink starts with it.
    const float before = Ball(b).GetTransform().LocalScale().x;
    Ball(a).Check();
    Seconds(0.7);
    Ball(b).Check();
    Ball(a).Check();
    Seconds(0.7);
    // Three choices have been made by now; halving at each one would leave an eighth of the size
    // instead of a half.
    EXPECT_FLOAT_EQ(Ball(b).GetTransform().LocalScale().x, before / 2);
}

TEST_F(SelectionScene, CountryWithoutLandWearsItsFlagOnFractionThree) {
    const int noMap = FractionsList::c_noMapFraction;
    const auto& entries = list->DropdownList();
    // The id says which fraction the country plays on, and the priority of -1 picks a flag-only
    // entry rather than one of the map's own at 0.
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
        return e.Id == FractionsList::c_noMapFraction && e.Priority == -1;
    });
    // The entry is dereferenced from here on, so the test has to stop if none was found.
    ASSERT_NE(entry, entries.end());
    // Raises the list's event with the same pair of id and skin that a tapped row reports, without
    // going through a row.
    list->CountrySelected.Invoke(entry->Id, entry->Skin);
    Seconds(1);
    Node& node = *Ball(noMap).ShowNode;
    // The ball wears the flag of the entry, not of the fraction's pack, with the first hat and the
    // first face of the catalogue. The land takes the entry's colour as well.
    EXPECT_EQ(node.SkinSprite()->sprite, entry->Skin->Flag);
    EXPECT_EQ(node.Hat(), SkinArray::AllHats[0]->Hat);
    EXPECT_EQ(node.Eye(), SkinArray::AllFaces[0]->Eye);
    ExpectPainted(noMap, entry->Skin->FractionColor, "MainBall", 10);
    // The ball tapped now reports the same country under the same flag: nothing happens.
    Log::Clear();
    Ball(noMap).Check();
    // The log was emptied just before the tap, so this line could only come from a second zoom.
    EXPECT_FALSE(Log::Contains("Zooming to selected fraction"));
    EXPECT_EQ(selector->CurrentSkin(), entry->Skin);
}

// A flag-only entry's row says whose land it plays on; a country of the map says nothing more.
TEST_F(SelectionScene, AFlagOnlyRowSaysWhichLandItPlaysOn) {
    const std::string note = "plays as " + F(FractionsList::c_noMapFraction).Name();
    int flagOnly = 0;
    for (const Ref<DisplayingListItem>& row : list->GetComponent<DisplayingList>()->Items()) {
        // Whether the note is switched on decides which kind of row this is; its text must then
        // agree, and be empty on the other rows.
        const bool isFlagOnly = row->_note->GetObject().ActiveSelf();
        flagOnly += isFlagOnly;
        EXPECT_EQ(row->_note->GetText(), isFlagOnly ? note : "") << row->Name;
    }
    // Without this the test would also pass if no row showed a note at all.
    EXPECT_GT(flagOnly, 0);
}

// The ball and the camera go to the country's mainland: one of its own provinces, in the largest
// group of them, not the mean over its overseas land.
TEST_F(SelectionScene, EveryBallStandsOnItsCountrysOwnLand) {
    for (size_t id = 0; id < regions->Fractions.size(); ++id) {
        const Fraction& fraction = regions->Fractions[id];
        if (fraction.Provinces.empty()) continue;
        const Vector3 ball = Ball(int(id)).GetTransform().Position();
        // Only x and y count, so the ball's depth is free. A mean over scattered provinces would
        // as a rule match none of their positions, while a chosen province matches to within
        // rounding.
        const bool onOwnLand = std::any_of(
            fraction.Provinces.begin(), fraction.Provinces.end(),
            [&](const ProvincePtr& p) { return (p->Pos().XY() - ball.XY()).Magnitude() < 1e-4f; });
        EXPECT_TRUE(onOwnLand) << fraction.Name();
    }
}

TEST_F(SelectionScene, TappingABallClearsTheSearchAndTicksItsRow) {
    const int a = Country(3);
    CountrySearch& search = *scene().FindObjectOfType<CountrySearch>();
    // Leaves a search in force, so that the tap has something to clear before its row can be seen.
    search._inputField->SetText("zzz");
    Ball(a).Check();
    EXPECT_EQ(search._inputField->GetText(), "");
    const DisplayingListItem* row = list->GetComponent<DisplayingList>()->SelectedItem();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetObject().ActiveSelf());
    EXPECT_TRUE(row->_checkMark->ActiveSelf());
}

TEST_F(SelectionScene, StartMakesTheCountryThePlayersAndMovesOn) {
    const int a = Country(3);
    // Provinces and flag are copied before SaveChanges, because the start gives the land to the
    // player and the fraction may not hold it afterwards.
    const std::vector<ProvincePtr> provinces = F(a).Provinces;
    const BodySkinPtr flag = Pack(a);
    Ball(a).Check();
    selector->SaveChanges();
    for (const ProvincePtr& province : provinces) {
        nlohmann::json record;
        ASSERT_TRUE(engine.Saves().LoadJson(
            WorldMapKeys::RegionSaveData(province->ParentRegion->Name()), record));
        // The province and its new owner must stand in the same change of its region's record;
        // fraction 0 is the player.
        bool mine = false;
        for (const auto& change : record.at("ProvChanges"))
            mine |= change.at("PovinceID") == province->id && change.at("FractionId") == 0;
        EXPECT_TRUE(mine) << province->Name();
    }
    // SkinSaver knows a flag by its index in AllFlags, so the id is worked out from the skin's
    // position there.
    const int flagId = int(std::find(SkinArray::AllFlags.begin(), SkinArray::AllFlags.end(), flag) -
                           SkinArray::AllFlags.begin());
    EXPECT_TRUE(SkinSaver::IsUnlockedFlag(flagId));
    EXPECT_EQ(SkinSaver::SavedBodyId(), flagId);
    EXPECT_TRUE(engine.Saves().LoadBool(WorldMapKeys::TutorEnd));
    EXPECT_TRUE(engine.Saves().LoadBool(MoveToMenu::c_fracSelectedKey));
    const auto started = Reports("tutorial_start");
    // One start must send one report, not one for each province or save.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (nlohmann::json{{"tutorial_stage", 0}}));
    // The next scene comes up only with this frame, so everything above was checked before it.
    Frames(1);
    EXPECT_EQ(engine.Scenes().ActiveIndex(), c_nextSceneIndex);
}

// The start writes the country's land before anything that ends the selection, and the
// tutorial's end last: the file as it was one write before the end (its backup copy) holds the
// land and no tutorial's end, so a run that ends there opens on the selection again.
TEST_F(SelectionScene, StartWritesTheLandFirstAndTheTutorialsEndLast) {
    const int a = Country(3);
    // Holds the province itself, so its region can still be named after the start has changed the
    // fraction's land.
    const ProvincePtr province = F(a).Provinces.front();
    Ball(a).Check();
    selector->SaveChanges();
    // Reads the files directly instead of asking the save store, because the question is what each
    // write left on disk.
    const auto entries = [this](const char* file) {
        std::ifstream in(engine.DataDir() / file);
        return nlohmann::json::parse(in).at("entries");
    };
    const nlohmann::json before = entries("save.json.bak");
    EXPECT_TRUE(before.contains(WorldMapKeys::RegionSaveData(province->ParentRegion->Name())));
    EXPECT_FALSE(before.contains(WorldMapKeys::TutorEnd));
    // Together with the check above, this shows that the last write added the tutorial's end.
    // Another write after it would have carried the key into the backup as well.
    EXPECT_TRUE(entries("save.json").contains(WorldMapKeys::TutorEnd));
}

TEST_F(SelectionScene, StoredListMatchesWhatThePreparationMakesFromTheMap) {
    // Makes the entries afresh from the map into _dropdownFractions, while DropdownList gives the
    // stored ones to compare them with.
    list->LoadFractions();
    std::vector<std::pair<int, std::string>> prepared, stored;
    for (const auto& e : list->_dropdownFractions) prepared.push_back({e.Id, e.Name});
    // Entries with another priority, such as the flag-only ones at -1, do not come from the map
    // and are left out.
    for (const auto& e : list->DropdownList())
        if (e.Priority == 0) stored.push_back({e.Id, e.Name});
    // Sorting both sides makes their order irrelevant, but a missing, extra or doubled entry still
    // fails.
    std::sort(prepared.begin(), prepared.end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(prepared, stored);
}

// Ball sizes on hand-made fractions.
class BallSpawn : public SkinFixture {};

TEST_F(BallSpawn, SizesByProvinceShareAndSkipsCountriesWithoutLand) {
    SkinArray::LoadCatalogue();
    auto& regions = scene().CreateObject("Regions").AddComponent<RegionFractionsSystem>();
    for (int count : {10, 20, 0}) {
        Fraction fraction;
        fraction.Pack = SkinArray::AllPacks.front();
        // Empty provinces will do, since the size depends only on how many a fraction has.
        for (int i = 0; i < count; ++i) fraction.Provinces.push_back(std::make_shared<Province>());
        regions.Fractions.push_back(fraction);
    }
    auto& spawner = scene().CreateObject("Balls").AddComponent<StartBallsSpawner>();
    spawner._fractionSystem = &regions;
    spawner._spawnParent = &spawner.GetObject();
    spawner._spawnBall = GameStartScene::SelectionBall(1);
    spawner.InitializeSettings();
    // Every fraction gets a setting, even the one without land, so settings and fractions share
    // their indexes.
    ASSERT_EQ(spawner._settings.size(), 3u);
    EXPECT_EQ(spawner._settings[1].Name, regions.Fractions[1].Name());
    Frames(1);
    spawner.SpawnBalls();
    // The sizes fit 1 plus the province count over the largest count: 10 of 20 gives 1.5, and 20
    // of 20 gives 2.
    EXPECT_FLOAT_EQ(regions.Fractions[0].StartSpawnedBall->GetTransform().LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(regions.Fractions[1].StartSpawnedBall->GetTransform().LocalScale().x, 2.f);
    EXPECT_FALSE(regions.Fractions[2].StartSpawnedBall);
}
