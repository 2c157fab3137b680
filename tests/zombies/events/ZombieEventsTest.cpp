// The outbreak's events on the world map, each answered through its window's buttons, with the
// outcome read back from the stored records after a reload: the outbreak's start at the
// designer's share, its window's OK, the zombie events' schedule, the nuclear attack, the panacea,
// the super defence, the infection (which leaves the player a province) and a spread over the
// player's main province.
#include <gtest/gtest.h>

#include <algorithm>

#include "ZombieEventFixture.h"
#include "economy/GiftMenu.h"
#include "economy/Money.h"
#include "events/PopUpEventManager.h"
#include "platform/core/SceneObject.h"
#include "platform/services/INotifications.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "services/PopUpsManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Level.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/events/BaseZombiesEventPopUp.h"
#include "zombies/events/NewZombieFraction.h"
#include "zombies/events/NukeAttack.h"
#include "zombies/events/PanaceaPopUp.h"
#include "zombies/events/SuperDefencePopUp.h"
#include "zombies/events/ZombieEventStartSystem.h"
#include "zombies/events/ZombieInfectionPopUp.h"
#include "zombies/events/ZombiePopUpsManager.h"

namespace {
// Base of the tests here. They lay out the map, the tuning and the level first, then open the map,
// since its start reads them. A window is then queued, answered with a named button and given
// frames or seconds to act. Ownership is read back either from the stored records or from the live
// campaign model.
class ZombieEvents : public ZombieEventFixture {
protected:
    // Null entries in the list are skipped. The cast is to a reference, so a window of another
    // type under that name throws std::bad_cast, just as an absent name throws GameError; neither
    // hands the test a null to dereference.
    template <typename T>
    T& Window(const std::string& name) {
        for (const Ref<PopUp>& popUp : zombies.popUps)
            if (popUp && popUp->GetObject().Name() == name) return dynamic_cast<T&>(*popUp);
        throw GameError("No zombie window " + name);
    }
    int StoredOwnerOf(const ProvincePtr& province) {
        const std::string region = province->ParentRegion->Name();
        const size_t index = size_t(province->id);
        return StoredOwner(region, index);
    }
};

// The player holds `player` of 100 provinces, country 1 the rest.
struct ThresholdCase {
    const char* name;
    // Out of 100 provinces, so the number reads directly as a percentage of the map.
    int player;
    bool wantWindow;
};

class Threshold : public ZombieEvents, public testing::WithParamInterface<ThresholdCase> {};
}  // namespace

TEST_P(Threshold, TheOutbreakWindowAndItsWarningComeAtTheShare) {
    const ThresholdCase& c = GetParam();
    std::vector<Spot> world;
    // Lays a ten by ten grid: i = 37 lands at (7, 3). The first c.player indices go to the player,
    // so with 29 the provinces 0 to 28 are the player's and 29 to 99 belong to country 1.
    for (int i = 0; i < 100; ++i)
        world.push_back({{float(i % 10), float(i / 10)}, i < c.player ? c_player : 1});
    map = {{"World", world}};
    // Has to be set before Open, because the tuning is applied while the windows are loaded.
    // Fixing the share at 0.3 keeps the cases independent of the designer's own value.
    tune = [](ZombieEventWindows::Parts& parts) { parts.start->_activationProcent = 0.3f; };
    Open();
    SettleStart();

    EXPECT_EQ(OnScreen(*zombies.outbreak), c.wantWindow);
    const auto scheduled = engine.GetServices().notifications->Scheduled();
    // An assertion that stops the test, since front() below is undefined on an empty list.
    ASSERT_EQ(scheduled.size(), c.wantWindow ? 1u : 0u);
    if (c.wantWindow) {
        EXPECT_EQ(scheduled.front().title, "The zombies are coming!");
        EXPECT_EQ(scheduled.front().text, "A horde of zombies is attacking your provinces!");
    }
    // Showing the window must not begin the outbreak by itself: the zombies appear only once its
    // OK is pressed.
    EXPECT_FALSE(ZombieFractionsHandler::ZombieIsSpawned());
}

// The two sides of the limit: 29 of 100 is 0.29, under the share of 0.3, while 30 of 100 meets it
// exactly and already counts.
INSTANTIATE_TEST_SUITE_P(Cases, Threshold,
                         testing::Values(ThresholdCase{"JustBelow", 29, false},
                                         ThresholdCase{"AtTheShare", 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieEvents, TheOutbreaksOkGivesAWholeRegionToTheFirstZombiesAndStoresTheStart) {
    // "Home" is wholly the player's, which leaves "Far" as the region to hand over. Its owners are
    // mixed (1, 2 and -1) to show that the entire region changes hands, not just one country's
    // part.
    map = {{"Home", {{{-1, 0}, c_player}, {{-2, 0}, c_player}}},
           {"Far", {{{10, 10}, 1}, {{11, 10}, 2}, {{12, 10}, -1}}}};
    Open();
    // Queued by hand, so the test does not depend on the player's share of the map reaching the
    // limit.
    PopUpsManager::ToQueue(*zombies.outbreak);
    ASSERT_TRUE(OnScreen(*zombies.outbreak));
    Press(*zombies.outbreak, "Ok");
    Frames(2);

    EXPECT_TRUE(ZombieFractionsHandler::ZombieIsSpawned());
    EXPECT_EQ(StoredOwner("Far", 0), c_zombies);
    EXPECT_EQ(StoredOwner("Far", 1), c_zombies);
    EXPECT_EQ(StoredOwner("Far", 2), c_zombies);
    EXPECT_EQ(StoredOwner("Home", 0), c_player);
    const auto reports = Reported();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "zombie_start"), 1);
}

TEST_F(ZombieEvents, WithNoOtherCountryHoldingLandTheOkStartsNothing) {
    // The player owns every province here, so there is no other country's land from which a region
    // could be picked.
    map = {{"Home", {{{-1, 0}, c_player}, {{-2, 0}, c_player}}}};
    Open();
    PopUpsManager::ToQueue(*zombies.outbreak);
    ASSERT_TRUE(OnScreen(*zombies.outbreak));
    Press(*zombies.outbreak, "Ok");
    Frames(2);

    EXPECT_FALSE(OnScreen(*zombies.outbreak));
    EXPECT_FALSE(ZombieFractionsHandler::ZombieIsSpawned());
    // The log line tells a deliberate refusal apart from a press that merely closed the window.
    EXPECT_TRUE(Log::Contains("no outbreak yet"));
    EXPECT_EQ(StoredOwner("Home", 0), c_player);
}

TEST_F(ZombieEvents, AfterASpreadTheNextMapStartFliesTheCameraToTheNewZombies) {
    OpenWithOutbreak();
    // Stored before the reload because the next map start is what reads it. That start also resets
    // it to 0, so a later one does not repeat the flight.
    ZombieEventStartSystem::SetJustAppearedZombieFractionID(c_zombies);
    Reload();
    SettleStart();
    EXPECT_EQ(ZombieEventStartSystem::JustAppearedZombieFractionID(), 0);
    // Lets the camera's flight finish; measured earlier, it could still be on its way.
    Seconds(11);
    const Vector3 camera = CameraToRegion::Instance->GetTransform().Position();
    const Vector3 king = Campaign().Fractions[c_zombies].ProvinceWithKing->Pos();
    EXPECT_NEAR(camera.x, king.x, 0.01f);
    EXPECT_NEAR(camera.y, king.y, 0.01f);
}

TEST_F(ZombieEvents, OnceTheOutbreakRunsTheOrdinaryMapEventsStop) {
    OpenWithOutbreak();
    EXPECT_FALSE(events.offers->CanShowPopUps());
}

// The level of the visit, and whether a zombie event was already offered on it.
struct ScheduleCase {
    const char* name;
    int level;
    bool offeredBefore;
    bool wantEvent;
};

class Schedule : public ZombieEvents, public testing::WithParamInterface<ScheduleCase> {};

TEST_P(Schedule, OneZombieEventEveryEighthLevelAndOnlyOnce) {
    const ScheduleCase& c = GetParam();
    // The level must be in place before the map opens, as the event is chosen during the start.
    Level::SetCurrent(c.level);
    // The key holds the level at which an event was last offered. Writing the current level marks
    // this visit's offer as used up; an offer made in the test must leave the same value behind.
    if (c.offeredBefore) engine.Prefs().SetInt(GiftMenu::c_takenAtLevelKey, c.level);
    OpenWithOutbreak();

    const PopUp* shown = PopUps().CurrentPopUp();
    // Another kind of window on screen counts as no zombie event, so the cases that want none
    // check the type and not an empty screen.
    EXPECT_EQ(shown != nullptr && dynamic_cast<const ZombiePopUp*>(shown) != nullptr, c.wantEvent);
    if (c.wantEvent) {
        EXPECT_EQ(engine.Prefs().GetInt(GiftMenu::c_takenAtLevelKey), c.level);
    }
}

// Levels 9 and 17 are eight apart and both leave 1 when divided by 8; level 10 leaves 2 and gets
// nothing. The repeated 9 differs only in the stored offer.
INSTANTIATE_TEST_SUITE_P(Cases, Schedule,
                         testing::Values(ScheduleCase{"Level9", 9, false, true},
                                         ScheduleCase{"Level10", 10, false, false},
                                         ScheduleCase{"Level9Again", 9, true, false},
                                         ScheduleCase{"Level17", 17, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieEvents, ReturningToTheMapOnTheSameLevelOffersNoSecondEvent) {
    Level::SetCurrent(9);
    OpenWithOutbreak();
    // Without this check the last expectation would also pass if no event had ever been offered.
    ASSERT_TRUE(PopUps().CurrentPopUp());
    Reload();
    SettleStart();
    EXPECT_FALSE(PopUps().CurrentPopUp());
}

// Zombie provinces on the map and how many the attack strikes.
struct NukeCase {
    const char* name;
    int zombieProvinces;
    size_t wantStruck;
};

class NukeTargets : public ZombieEvents, public testing::WithParamInterface<NukeCase> {};

TEST_P(NukeTargets, ExactlyTheProvincesToHitOrAllThereAre) {
    const NukeCase& c = GetParam();
    std::vector<ProvincePtr> candidates;
    // Bare provinces with no map behind them are enough, since the check below tells them apart by
    // pointer.
    for (int i = 0; i < c.zombieProvinces; ++i) candidates.push_back(std::make_shared<Province>());
    // A fixed seed makes a failing draw repeatable, while the twenty draws from the one generator
    // vary the choice.
    Random random(7);
    for (int draw = 0; draw < 20; ++draw) {
        // The size wanted is the smaller of 3 and the number of candidates: 10 give 3, 2 give 2
        // and 0 give an empty list.
        const auto chosen = NukeAttack::ChooseTargets(candidates, 3, random);
        EXPECT_EQ(chosen.size(), c.wantStruck);
        // Compares positions in the candidate list: the chosen provinces must keep the order they
        // had there, however they were drawn.
        EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end(), [&](const auto& a, const auto& b) {
            return std::find(candidates.begin(), candidates.end(), a) <
                   std::find(candidates.begin(), candidates.end(), b);
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NukeTargets,
                         testing::Values(NukeCase{"TwoProvinces", 2, 2},
                                         NukeCase{"TenProvinces", 10, 3}, NukeCase{"None", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieEvents, TheNuclearAttackStrikesTheZombiesAndTheStrikesAreStored) {
    OpenWithOutbreak();
    Money::SetMoneyCount(10000);
    auto& nuke = Window<NukeAttack>("NukeAttack");
    PopUpsManager::ToQueue(nuke);
    ASSERT_TRUE(OnScreen(nuke));
    Press(nuke, "PayMoney");
    EXPECT_TRUE(nuke.Striking());
    // The strikes play out over time after the press, so the map is read only once Striking() has
    // gone back to false.
    Seconds(60);
    EXPECT_FALSE(nuke.Striking());

    // Checks only that the zombies lost the province, not who holds it afterwards.
    EXPECT_NE(StoredOwner("Plague", 0), c_zombies);
    EXPECT_NE(StoredOwner("Plague", 1), c_zombies);
    EXPECT_TRUE(Owned(c_zombies).empty());
    const auto reports = Reported();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "zombie_nuke_attack"), 1);
}

TEST_F(ZombieEvents, ThePanaceaStopsTheCallersPlansForItsVisits) {
    OpenWithOutbreak();
    Money::SetMoneyCount(10000);
    auto& panacea = Window<PanaceaPopUp>("PanaceaPopUp");
    // The caller is set before the window is queued, because the panacea works on that fraction
    // alone: 68 ends with 5 visits and 67 stays at 0.
    panacea.SetCallerFractionId(c_strain);
    PopUpsManager::ToQueue(panacea);
    ASSERT_TRUE(OnScreen(panacea));
    Press(panacea, "PayMoney");
    Reload();
    EXPECT_EQ(ZombieAILogic::PanaceaActive(c_strain), 5);
    EXPECT_EQ(ZombieAILogic::PanaceaActive(c_zombies), 0);
}

TEST_F(ZombieEvents, SuperDefenceProtectsEveryProvinceOfThePlayerForThreeVisits) {
    OpenWithOutbreak();
    Money::SetMoneyCount(10000);
    auto& defence = Window<SuperDefencePopUp>("SuperDefencePopUp");
    int bought = 0;
    defence.OnUpgradeBought.AddListener([&bought] { ++bought; });
    PopUpsManager::ToQueue(defence);
    ASSERT_TRUE(OnScreen(defence));
    Press(defence, "PayMoney");
    EXPECT_EQ(bought, 1);
    for (const ProvincePtr& province : Owned(c_player))
        EXPECT_FALSE(Handler().ZombiesPlanningToConquereOnNextTurn(*province)) << province->Name();

    Reload();
    // Guards the lookups by index below, and shows that the player really had provinces for the
    // loop above to check.
    ASSERT_EQ(Owned(c_player).size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(ProvinceAt("Home", i)->ZombieDefenceTurns(), 3) << i;
}

// The player's provinces, how many the infection would take, and who owns each afterwards.
struct InfectionCase {
    const char* name;
    int playerProvinces;
    // One owner for each province of "Home", in index order.
    std::vector<int> wantOwners;
};

class Infection : public ZombieEvents, public testing::WithParamInterface<InfectionCase> {};

TEST_P(Infection, TakesFairlyAndLeavesThePlayerAProvince) {
    const InfectionCase& c = GetParam();
    std::vector<Spot> home;
    for (int i = 0; i < c.playerProvinces; ++i) home.push_back({{-1.f - float(i), 0}, c_player});
    // Replaces only the spots of the first region, "Home", and leaves the rest of the fixture's
    // map for the outbreak. It must come before the map is opened.
    map[0].spots = home;
    OpenWithOutbreak();
    auto& infection = Window<ZombieInfectionPopUp>("ZombieInfectionPopUp");
    // Asks for three provinces in both cases, so the limit that protects the player decides the
    // result: of three, two are taken and the middle one stays; a single one is not taken at all.
    infection._provincesCountUnderAttack = 3;
    infection.SetCallerFractionId(c_zombies);
    PopUpsManager::ToQueue(infection);
    ASSERT_TRUE(OnScreen(infection));
    // Declining is the answer that lets the infection spread.
    Press(infection, "Decline");
    Frames(2);

    Reload();
    for (size_t i = 0; i < c.wantOwners.size(); ++i)
        EXPECT_EQ(ProvinceAt("Home", i)->Fraction, c.wantOwners[i]) << i;
    const auto reports = Reported();
    // The event is reported even in the case where no province could be taken.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "zombie_zombie_infection"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Infection,
    testing::Values(InfectionCase{"ThreeProvinces",
                                  3,
                                  {ZombieEventFixture::c_zombies, ZombieEventFixture::c_player,
                                   ZombieEventFixture::c_zombies}},
                    InfectionCase{"OneProvince", 1, {ZombieEventFixture::c_player}}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's provinces inside the region the zombies spread over and outside it; the king
// stands on the first one inside.
struct SpreadCase {
    const char* name;
    int inside, outside;
};

class SpreadOverTheKing : public ZombieEvents, public testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadOverTheKing, MovesThePlayersKingToAProvinceTheyKeep) {
    const SpreadCase& c = GetParam();
    // Country 1 holds index 0 of "Border", so the player's provinces there begin at index 1, which
    // is where the king is placed below.
    std::vector<Spot> inside{{{3, 3}, 1}};
    for (int i = 0; i < c.inside; ++i) inside.push_back({{4.f + float(i), 3}, c_player});
    std::vector<Spot> outside;
    for (int i = 0; i < c.outside; ++i) outside.push_back({{-1.f - float(i), 0}, c_player});
    map = {{"Home", outside}, {"Border", inside}, {"Far", {{{10, 10}, 1}}}};
    OpenWithOutbreak();
    Fraction& player = Campaign().Fractions[c_player];
    // Done after opening, when the provinces exist, and before the spread, so that the zombies
    // take the very province the king stands on.
    player.SetAsMainProvince(ProvinceAt("Border", 1));

    // Calls the spread directly instead of going through the window, starting from country 1's
    // province; the rest of "Border" falls with it.
    NewZombieFraction::MakeZombies(ProvinceAt("Border", 0), c_zombies,
                                   Campaign().Fractions[c_zombies], Campaign(), nullptr, -1);

    ASSERT_TRUE(player.ProvinceWithKing);
    EXPECT_EQ(player.ProvinceWithKing->Fraction, c_player);
    // With "Border" lost, "Home" is the only region where the player still has land, so the king
    // has to turn up there.
    EXPECT_EQ(player.ProvinceWithKing->ParentRegion->Name(), "Home");
    ASSERT_TRUE(player.MainBall);
    EXPECT_TRUE(player.MainBall->GetObject().ActiveSelf());
    EXPECT_EQ(StoredOwner("Border", 1), c_zombies);
}

// Both counts are at least 1 in each case: the king needs a province inside to lose and one
// outside to move to.
INSTANTIATE_TEST_SUITE_P(Cases, SpreadOverTheKing,
                         testing::Values(SpreadCase{"OneInsideTwoOutside", 1, 2},
                                         SpreadCase{"TwoInsideOneOutside", 2, 1},
                                         SpreadCase{"OneInsideOneOutside", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZombieEvents, DecliningTheNewStrainLetsTheSecondZombiesRise) {
    OpenWithOutbreak();
    auto& strain = Window<NewZombieFraction>("NewZombieFraction");
    PopUpsManager::ToQueue(strain);
    ASSERT_TRUE(OnScreen(strain));
    // Refusing is what brings the second fraction, 68, into play; the check below finds it holding
    // land in the live model.
    Press(strain, "Decline");
    Frames(2);

    EXPECT_FALSE(Owned(c_strain).empty());
    const auto reports = Reported();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "zombie_new_zombie_fraction"), 1);
}
