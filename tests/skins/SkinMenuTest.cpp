// The skin menu: its first start hands out every flag, the step buttons walk the unlocked skins
// in unlock order without wrapping, a locked worn flag holds back the hat, face and start buttons,
// the flag bought by ad takes its new place, and the panel cycles through its places.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "skins/FlagContainer.h"
#include "skins/MenuSkinChoose.h"
#include "skins/SkinFlagChecker.h"
#include "skins/SkinMenuMover.h"
#include "skins/UnlockFixture.h"

namespace {
// The menu's buttons and preview on one object each, as the window builds them.
struct MenuParts {
    MenuSkinChoose* menu;
    SkinFlagChecker* checker;
    Button* start;
    SceneObject* flagBuy;
    SceneObject* skinBuy;
};

// Wires the menu, the flag container and the checker to each other before any frame runs, so
// callers must run one afterwards to let them start with their references in place. The unlocker
// may be null; the menu then cannot hand out flags at its start.
MenuParts MakeMenu(Scene& scene, Node& preview, SkinUnlocker* unlocker) {
    SceneObject& object = scene.CreateObject("Skin Menu");
    auto& menu = object.AddComponent<MenuSkinChoose>();
    menu._menuNode = &preview;
    // The loop takes the addresses of the menu's own references, so the buttons it creates land in
    // the menu's fields.
    for (Ref<Button>* button : {&menu.PrevBody, &menu.NextBody, &menu.PrevHat, &menu.NextHat,
                                &menu.PrevFace, &menu.NextFace})
        *button = &scene.CreateObject("Step", &object).AddComponent<Button>();
    // Bound as the window binds them.
    const std::pair<Ref<Button>&, std::function<void()>> bindings[] = {
        {menu.PrevBody, [&menu] { menu.ChangeBody(-1); }},
        {menu.NextBody, [&menu] { menu.ChangeBody(1); }},
        {menu.PrevHat, [&menu] { menu.ChangeHat(-1); }},
        {menu.NextHat, [&menu] { menu.ChangeHat(1); }},
        {menu.PrevFace, [&menu] { menu.ChangeFace(-1); }},
        {menu.NextFace, [&menu] { menu.ChangeFace(1); }}};
    // The listener keeps its own copy of the action, so the local table may go, but the action
    // still refers to the menu, which must outlive any press.
    for (const auto& [button, action] : bindings) button->onClick.AddListener(action);
    auto& flags = object.AddComponent<FlagContainer>();
    flags._menuSkin = &menu;
    flags._unlocker = unlocker;
    auto& checker = object.AddComponent<SkinFlagChecker>();
    checker._menuSkin = &menu;
    checker._flagContainer = &flags;
    MenuParts parts{&menu, &checker, &scene.CreateObject("Start", &object).AddComponent<Button>(),
                    &scene.CreateObject("FlagBuy", &object),
                    &scene.CreateObject("SkinBuy", &object)};
    checker._startButton = parts.start;
    checker._flagBuyButton = parts.flagBuy;
    checker._skinBuyButton = parts.skinBuy;
    return parts;
}

bool Usable(const Ref<Button>& button) {
    return button->interactable;
}
}  // namespace

class SkinMenu : public UnlockFixture {
protected:
    // Call this after setting up unlocks and saved ids: the menu takes its positions from them
    // when the frame starts it.
    MenuParts Open() {
        MenuParts parts = MakeMenu(scene(), MakeNode(0, false), unlocker);
        Frames(1);
        return parts;
    }
};

TEST_F(SkinMenu, FirstStartUnlocksEveryFlagAndKeepsTheWornOne) {
    unlocker->OpenFlag(6, true);
    unlocker->OpenFlag(2, false);
    // The two unlocks above have already sent reports, so this count separates them from those of
    // the menu's start.
    const size_t before = SkinUnlocks().size();
    MenuParts parts = Open();
    EXPECT_EQ(SkinUnlocker::UnlockedFlags(), int(SkinArray::AllFlags.size()));
    EXPECT_EQ(SkinSaver::SavedBodyId(), 6);
    const auto reports = SkinUnlocks();
    // Flags 6 and 2 were owned already, so the start reports two fewer than the catalogue holds.
    EXPECT_EQ(reports.size() - before, SkinArray::AllFlags.size() - 2);
    for (size_t i = before; i < reports.size(); ++i) EXPECT_EQ(reports[i].at("skin_type"), "flag");
    // Flag 6 was unlocked first, so it leads the unlock order.
    EXPECT_EQ(parts.menu->flagId, 0);
    // Position 0 has nothing before it, so only the forward step is usable.
    EXPECT_FALSE(Usable(parts.menu->PrevBody));
    EXPECT_TRUE(Usable(parts.menu->NextBody));
    EXPECT_EQ(parts.menu->_menuNode->SkinSprite()->sprite, SkinArray::AllFlags[6]->Flag);
}

// hatId is a place in the unlock order, not a catalogue id. The order here is 0, 4, 2, because hat
// 0 is owned from the outset, so the worn hat 4 is at place 1 and the next step leads to hat 2.
TEST_F(SkinMenu, HatStepsFollowTheUnlockOrderWithoutWrapping) {
    unlocker->OpenHat(4);
    unlocker->OpenHat(2);
    SkinSaver::SetSavedHatId(4);
    MenuParts parts = Open();
    MenuSkinChoose& menu = *parts.menu;
    ASSERT_EQ(menu.hatId, 1);
    EXPECT_TRUE(Usable(menu.PrevHat));
    EXPECT_TRUE(Usable(menu.NextHat));
    int changes = 0;
    menu.OnChangeHat.AddListener([&] { ++changes; });
    menu.NextHat->Press();
    EXPECT_EQ(SkinSaver::SavedHatId(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Usable(menu.NextHat));
    EXPECT_EQ(menu._menuNode->Hat(), SkinArray::AllHats[2]->Hat);
    // Calling the method directly gets past the disabled button, so the method must check the
    // range too.
    menu.ChangeHat(1);  // past the end: refused
    EXPECT_EQ(menu.hatId, 2);
    EXPECT_EQ(SkinSaver::SavedHatId(), 2);
    // A step may be longer than one: from place 2 it goes to place 0, which is hat 0.
    menu.ChangeHat(-2);
    EXPECT_EQ(SkinSaver::SavedHatId(), 0);
    EXPECT_FALSE(Usable(menu.PrevHat));
}

TEST_F(SkinMenu, ChangingTheFlagTellsTheCheckerAndTheListeners) {
    MenuParts parts = Open();
    int changes = 0;
    parts.menu->OnChangeFlag.AddListener([&] { ++changes; });
    parts.menu->NextBody->Press();
    EXPECT_EQ(changes, 1);
    // With nothing unlocked beforehand the start hands out flags in catalogue order, so place 1 is
    // flag 1.
    EXPECT_EQ(SkinSaver::SavedBodyId(), 1);
    // The new flag is owned, so the start button works and the offer shown is for skins, not for
    // the flag.
    EXPECT_TRUE(parts.start->interactable);
    EXPECT_TRUE(parts.skinBuy->ActiveSelf());
    EXPECT_FALSE(parts.flagBuy->ActiveSelf());
}

// Without an unlocker the menu start cannot hand out the flags, so the worn flag 0 stays locked
// while flags 5 and 6 are owned.
class LockedFlagMenu : public SkinFixture {
protected:
    // The owned flags are stored before Init, which lists them. The null unlocker keeps the menu
    // from adding flag 0 when the frame starts it.
    LockedFlagMenu() {
        engine.Saves().SaveIntList(SkinSaver::c_flagsKey, {5, 6});
        SkinArray::Init();
        parts = MakeMenu(scene(), MakeNode(0, false), nullptr);
        Frames(1);
    }
    // The braces leave the pointers null until the constructor body fills them.
    MenuParts parts{};
};

TEST_F(LockedFlagMenu, HoldsBackHatFaceAndStartAndOffersTheFlag) {
    const MenuSkinChoose& menu = *parts.menu;
    // -1 means that the worn flag is not in the unlocked list: flag 0 is missing from {5, 6}.
    EXPECT_EQ(menu.flagId, -1);
    for (const Ref<Button>* button : {&menu.PrevHat, &menu.NextHat, &menu.PrevFace, &menu.NextFace})
        EXPECT_FALSE(Usable(*button));
    EXPECT_FALSE(parts.start->interactable);
    EXPECT_TRUE(parts.flagBuy->ActiveSelf());
    EXPECT_FALSE(parts.skinBuy->ActiveSelf());
}

TEST_F(LockedFlagMenu, FlagBoughtByAdTakesItsPlaceAtTheEndOfTheUnlockedList) {
    SceneObject& object = scene().CreateObject("Unlocker");
    object.AddComponent<AppMetricSkinTrack>();
    auto& unlocker = object.AddComponent<SkinUnlocker>();
    // Lets the new unlocker start, with its analytics hook already beside it, before it is used.
    Frames(1);
    FlagContainer& flags = *parts.menu->GetComponent<FlagContainer>();
    flags._unlocker = &unlocker;
    // Adds the worn flag 0 behind 5 and 6, giving 5, 6, 0. Its place is then 2, the last one, so
    // stepping back works and stepping forward does not.
    flags.UnlockBody(SkinSaver::SavedBodyId());
    // Makes the menu look up the worn flag again; until then its place was -1.
    parts.menu->RefreshWornFlag();
    EXPECT_EQ(parts.menu->flagId, 2);
    EXPECT_EQ(SkinSaver::SavedBodyId(), 0);
    EXPECT_TRUE(Usable(parts.menu->PrevBody));
    EXPECT_FALSE(Usable(parts.menu->NextBody));
    EXPECT_FALSE(Usable(parts.menu->PrevHat));  // only the default hat is owned
    EXPECT_TRUE(parts.start->interactable);
    EXPECT_FALSE(parts.flagBuy->ActiveSelf());
}

TEST_F(SkinMenu, PanelCyclesThroughItsPlacesAndReturnsToTheCurrentOne) {
    SceneObject& panel = scene().CreateObject("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    auto& mover = panel.AddComponent<SkinMenuMover>();
    mover._panel = &rect;
    // Three places at heights 0, 100 and 200: three moves from the first pass 100 and 200 and wrap
    // round to 0.
    mover._points = {{0, 0, 0}, {0, 100, 0}, {0, 200, 0}};
    Frames(1);
    std::vector<float> seen{rect.anchoredPosition.y};
    for (int i = 0; i < 3; ++i) {
        mover.Move();
        seen.push_back(rect.anchoredPosition.y);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 100, 200, 0}));
    // A fourth move makes the place at 100 current. The position is then spoiled by hand, so
    // finding 100 after the panel is switched off and on shows that the mover restored it, not
    // that it was merely left alone.
    mover.Move();
    rect.anchoredPosition = {};
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(rect.anchoredPosition.y, 100);
}
