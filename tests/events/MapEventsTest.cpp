// The six map events on the world map, each answered through its window's buttons, with the
// effect read back from the stored records after a reload: the price rules of a priced event,
// the sale, the crisis and the virus, the purchase by ad, the nuclear war next to the player and
// the revolution.
#include <gtest/gtest.h>

#include "MapEventFixture.h"
#include "battle/GameManager.h"
#include "economy/BalanceSetting.h"
#include "economy/Money.h"
#include "events/GiveProvEvent.h"
#include "events/MoneyCrisisEvent.h"
#include "events/NewCountryEvent.h"
#include "events/NukeWarEvent.h"
#include "events/TakeProvEvent.h"
#include "events/VirusEvent.h"
#include "platform/core/GameError.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/PopUpsManager.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
class MapEvents : public MapEventFixture {
protected:
    // The base constructor has filled the map and the scene callback by now, and Open needs both.
    MapEvents() { Open(); }

    // The war is drawn as the queue shows it: shown again until it aims at the target.
    NukeWarEvent& OpenWarOn(const ProvincePtr& target) {
        // Queues the war up to 200 times. A war on another province is closed before the next try,
        // and the one returned is still on screen, ready for its buttons to be pressed.
        auto& war = Event<NukeWarEvent>("NukeWarEvent");
        for (int draw = 0; draw < 200; ++draw) {
            PopUpsManager::ToQueue(war);
            if (OnScreen(war) && war.Target() == target) return war;
            if (OnScreen(war)) PopUpsManager::ClosePopUp();
        }
        throw GameError("No war on " + target->Name());
    }
};

struct PriceCase {
    const char* name;
    int cost, money;
    bool wantUsable;
    const char* wantLabel;
    int wantMoneyAfterYes;
    bool wantClosed;
};

class PricedEvent : public MapEvents, public testing::WithParamInterface<PriceCase> {};
}  // namespace

TEST_P(PricedEvent, TheMoneyButtonAndItsPriceFollowTheCost) {
    const PriceCase& c = GetParam();
    auto& crisis = Event<MoneyCrisisEvent>("MoneyCrisisEvent");
    // The cost and the money are set before the window is queued, because its button and label are
    // checked as soon as it shows.
    crisis._cost = c.cost;
    Money::SetMoneyCount(c.money);
    PopUpsManager::ToQueue(crisis);
    ASSERT_TRUE(OnScreen(crisis));
    EXPECT_EQ(ButtonOf(crisis, "PayMoney").interactable, c.wantUsable);
    EXPECT_EQ(crisis._unlockByMoneyCostText->GetText(), c.wantLabel);

    // Called directly instead of through the button, so that the case with too little money also
    // reaches the handler, which has to refuse by itself.
    crisis.OnYes();

    EXPECT_EQ(Money::MoneyCount(), c.wantMoneyAfterYes);
    EXPECT_EQ(!OnScreen(crisis), c.wantClosed);
    // Holds in the refused case too: failing to pay leaves the window open and does not count as
    // declining.
    EXPECT_FLOAT_EQ(BalanceSetting::IncomeMultiplier(), 1);
}

// The limit is inclusive: 300 coins pay a cost of 300 and leave 0, while 299 leave the button
// unusable, the money at 299 and the window open. A cost of 0 changes the label from an amount to
// "Pay".
INSTANTIATE_TEST_SUITE_P(
    Cases, PricedEvent,
    testing::Values(PriceCase{"Free", 0, 100, true, "Pay", 100, true},
                    PriceCase{"ExactlyTheMoney", 300, 300, true, "-300", 0, true},
                    PriceCase{"OneCoinShort", 300, 299, false, "-300", 299, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DeclineCase {
    const char* name;
    const char* event;
    float wantIncome, wantPower;
};

class Declined : public MapEvents, public testing::WithParamInterface<DeclineCase> {};

// The reload between the press and the checks shows that the halved multiplier is stored. Each
// case also expects the other multiplier to stay at 1, so a crisis must not touch power, nor a
// virus income.
TEST_P(Declined, HalvesItsMultiplierForGood) {
    const DeclineCase& c = GetParam();
    auto& event = Event<MoneyCostEvent>(c.event);
    PopUpsManager::ToQueue(event);
    Press(event, "Decline");
    Reload();
    EXPECT_FALSE(PopUps().CurrentPopUp());
    EXPECT_FLOAT_EQ(BalanceSetting::IncomeMultiplier(), c.wantIncome);
    EXPECT_FLOAT_EQ(BalanceSetting::PowerMultiplier(), c.wantPower);
    // The event is looked up again because the earlier reference is to the window from before the
    // reload. Cleaning it undoes the halving, from 0.5 back to 1.
    Event<MoneyCostEvent>(c.event).EventClean();
    EXPECT_FLOAT_EQ(BalanceSetting::IncomeMultiplier(), 1);
    EXPECT_FLOAT_EQ(BalanceSetting::PowerMultiplier(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Declined,
                         testing::Values(DeclineCase{"MoneyCrisis", "MoneyCrisisEvent", 0.5f, 1},
                                         DeclineCase{"Virus", "VirusEvent", 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapEvents, APurchaseByAdTakesNoMoneyAndTheProvinceIsStoredThePlayers) {
    auto& purchase = Event<TakeProvEvent>("TakeProvEvent");
    const int money = Money::MoneyCount();
    PopUpsManager::ToQueue(purchase);
    ASSERT_TRUE(OnScreen(purchase));
    Press(purchase, "PayAd");
    EXPECT_EQ(Ads().shown, std::vector<std::string>{"buy_province"});
    // Ends the ad with its reward earned; the frames after it let the purchase go through before
    // the money and the owner are checked.
    Ads().Finish(true);
    Frames(2);

    EXPECT_EQ(Money::MoneyCount(), money);
    EXPECT_EQ(StoredOwner("Home", 1), c_player);
}

TEST_F(MapEvents, APurchaseWithNothingToBuyIsNotOffered) {
    // Home 1 is the one province of Home that the player lacks. With it handed over no purchase is
    // offered, although East still belongs to others.
    Campaign().HandOverProvince(ProvinceAt("Home", 1), c_player);
    auto& purchase = Event<TakeProvEvent>("TakeProvEvent");
    PopUpsManager::ToQueue(purchase);
    EXPECT_FALSE(PopUps().CurrentPopUp());
}

TEST_F(MapEvents, TheNuclearWarLeavesThePlayersNeighboursThePlayersWithLevelsWiped) {
    ProvinceAt("Home", 0)->SetPowerLevel(2);
    // Marked by hand along with the new level, so that a 0 read back later is the war's work and
    // not a level that was never stored.
    RegionNamed("Home").SaveData.IsDirty = true;
    auto& war = OpenWarOn(ProvinceAt("East", 0));
    // Copied now, since the reload further down replaces the window that knows it.
    const int attacker = war.Attacker();

    Press(war, "Decline");
    // Declining does not close the window at once: it stays up while the war plays out, and four
    // seconds are enough for it to end.
    EXPECT_TRUE(OnScreen(war));
    Seconds(4);

    EXPECT_FALSE(PopUps().CurrentPopUp());
    // This call reloads, so the checks below it read the stored records as well. East 0 to 5 are
    // the target and its neighbours; Home 1, at 2.2 from the target, lies outside the strike and
    // keeps owner 3.
    EXPECT_EQ(StoredOwner("Home", 0), c_player);
    EXPECT_EQ(ProvinceAt("Home", 0)->PowerLevel(), 0);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ProvinceAt("East", i)->Fraction, attacker) << i;
    EXPECT_EQ(ProvinceAt("Home", 1)->Fraction, 3);
}

// The map's play control opens the map again during the war, and an attack tapped then begins a
// battle: the war's end leaves the game's state to the battle, so neither the map's controls nor
// its dragging come back over the battle.
TEST_F(MapEvents, ABattleBegunDuringTheNuclearWarKeepsItsStateWhenTheWarEnds) {
    const ProvincePtr target = ProvinceAt("East", 0);
    auto& war = OpenWarOn(target);
    Press(war, "Decline");
    ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Menu);
    ProvincePtr attacked;
    // Takes the last target that is not the one under attack, so that the battle is for a province
    // other than the war's own.
    for (const ProvincePtr& province : Targets().ProvinceTargets)
        if (province != target) attacked = province;
    ASSERT_TRUE(attacked);
    // Puts the game into the Region state before tapping, which stands for the map being opened
    // again while the war still runs.
    TapAttackButtonOn(attacked);
    Frames(2);
    ASSERT_TRUE(Tamber::Balance::GameManager::CurrentRegion);
    ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
    // Long enough for the war to end during the battle; the state has to be Province before and
    // after it.
    Seconds(4);
    EXPECT_FALSE(PopUps().CurrentPopUp());
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Province);
}

TEST_F(MapEvents, PreventingTheNuclearWarByMoneyCostsNothingAndChangesNothing) {
    auto& war = OpenWarOn(ProvinceAt("East", 0));
    const int money = Money::MoneyCount();
    Press(war, "PayMoney");
    Seconds(4);
    EXPECT_FALSE(PopUps().CurrentPopUp());
    EXPECT_EQ(Money::MoneyCount(), money);
    // Checked last because it reloads; the window and the money are read from the running game
    // first.
    EXPECT_EQ(StoredOwner("East", 0), 1);
}

TEST_F(MapEvents, ARevolutionWithNoValidPlaceShowsNothing) {
    auto& revolution = Event<NewCountryEvent>("NewCountryEvent");
    // The player's own province, and one already the country's.
    revolution._revolutions = {{3, &RegionNamed("Home"), 0}, {1, &RegionNamed("East"), 0}};
    PopUpsManager::ToQueue(revolution);
    EXPECT_FALSE(PopUps().CurrentPopUp());
    // The window object is checked as well as the queue, since a skipped event must not leave its
    // window active.
    EXPECT_FALSE(revolution.GetObject().ActiveSelf());
}

TEST_F(MapEvents, ARevolutionBringsAVanishedCountryBackWithItsKing) {
    // Home 1 and East 7 are all that country 3 owns on this map, so handing both to country 1
    // makes it vanish. Saving before the reload carries that into the map the revolution starts
    // from.
    Campaign().HandOverProvince(ProvinceAt("Home", 1), 1);
    Campaign().HandOverProvince(ProvinceAt("East", 7), 1);
    SaveProvinceSystem::Save();
    Reload();
    ASSERT_TRUE(Campaign().Fractions[3].Provinces.empty());
    auto& revolution = Event<NewCountryEvent>("NewCountryEvent");
    // The entry reads country, region, province index: country 3 is to rise in East 3, which
    // country 1 holds.
    revolution._revolutions = {{3, &RegionNamed("East"), 3}};
    PopUpsManager::ToQueue(revolution);
    ASSERT_TRUE(OnScreen(revolution));
    EXPECT_EQ(revolution._countryText->GetText(), "Country 3");

    Press(revolution, "Ok");
    EXPECT_FALSE(PopUps().CurrentPopUp());
    Seconds(12);

    const Fraction& country = Campaign().Fractions[3];
    ASSERT_TRUE(country.MainBall);
    EXPECT_EQ(country.ProvinceWithKing, ProvinceAt("East", 3));
    EXPECT_EQ(StoredOwner("East", 3), 3);
    // Looked up anew, because the reload in StoredOwner replaced the campaign that the reference
    // above was taken from. The ball has to be there after loading too, not just after the
    // revolution.
    EXPECT_TRUE(Campaign().Fractions[3].MainBall);
}

namespace {
// The player holds four provinces; country 1 none; the vikings the rest.
class Sale : public MapEventFixture {
protected:
    Sale() {
        // Replaces the base map before Open reads it. With a single country the vikings are owner
        // 2 here, so c_vikings does not apply.
        countries = 1;
        map = {{"Home",
                {{{-1, 0}, c_player},
                 {{-2, 0}, c_player},
                 {{-3, 0}, c_player},
                 {{-4, 0}, c_player},
                 {{-1, 2}, 2}}}};
        Open();
    }
};
}  // namespace

TEST_F(Sale, ACountryThatOwnsNothingComesBackWithTheProvinceItBuys) {
    // A sale may go to another buyer, so it is repeated until country 1 has a province. Three
    // sales at most take the player from four provinces down to the last one.
    for (int sale = 0; sale < 3 && Campaign().Fractions[1].Provinces.empty(); ++sale) {
        auto& offer = Event<GiveProvEvent>("GiveProvEvent");
        // Worked out before the window is queued, from the money held and the cost the offer has
        // at that point.
        const int paid = Money::MoneyCount() + offer._cost;
        PopUpsManager::ToQueue(offer);
        ASSERT_TRUE(offer.GetObject().ActiveSelf());
        Press(offer, "PayMoney");
        Seconds(3);
        EXPECT_EQ(Money::MoneyCount(), paid);
    }
    const Fraction& buyer = Campaign().Fractions[1];
    ASSERT_EQ(buyer.Provinces.size(), 1u);
    EXPECT_EQ(buyer.ProvinceWithKing, buyer.Provinces.front());
    EXPECT_TRUE(buyer.MainBall);
}

TEST_F(Sale, WithOneProvinceLeftTheOfferStaysAndSellsNothing) {
    // Leaves the player Home 0 alone. OnYes is then called without queueing the offer, so the
    // refusal has to come from the handler.
    for (size_t i = 1; i < 4; ++i) Campaign().HandOverProvince(ProvinceAt("Home", i), 2);
    auto& offer = Event<GiveProvEvent>("GiveProvEvent");
    offer.OnYes();
    Seconds(3);
    EXPECT_EQ(ProvinceAt("Home", 0)->Fraction, c_player);
}
