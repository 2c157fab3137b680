// The skin menu on the map: choosing another flag, hat or face with the menu's buttons repaints
// the player's country and king ball at once, not at the next load.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "scenes/SkinMenuWindow.h"
#include "skins/MenuSkinChoose.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"
#include "worldmap/RegionNode.h"
#include "worldmap/campaign/CampaignFixture.h"

namespace {

// Frames the map is given after opening before the skin menu's button is pressed.
constexpr int c_readyFrames = 20;

class SkinMenuRepaint : public CampaignFixture {
protected:
    // The map and the scene hook are set before Open, and skins is filled by the hook, so its
    // buttons can be used only afterwards. The callback given to the menu links a choice there to
    // the campaign's repaint.
    SkinMenuRepaint() {
        map = {{"Home", {{{0, 0}, c_player}, {{0.5f, 0}, 1}}}};
        addToScene = [this](Scene& scene, RegionFractionsSystem& campaign) {
            skins = SkinMenuWindow::Make(scene, [&campaign] { campaign.UpdatePlayerSkin(); });
        };
        Open();
        Frames(c_readyFrames);
        skins.openButton->Press();
        Frames(1);
    }

    const Fraction& Player() { return Campaign().Fractions[c_player]; }

    SkinMenuWindow::Parts skins;
};

TEST_F(SkinMenuRepaint, ANewFlagFromTheMenuShowsOnTheCountryAtOnce) {
    ASSERT_TRUE(skins.menu->NextBody->interactable || skins.menu->PrevBody->interactable);
    // The worn flag may stand at either end of the unlock order, where one of the two step buttons
    // is off, so the test takes whichever one works.
    Button& step =
        skins.menu->NextBody->interactable ? *skins.menu->NextBody : *skins.menu->PrevBody;
    step.Press();
    // Read after the press, since the press is what changes the saved id.
    const BodySkinPtr flag = SkinArray::AllFlags[size_t(SkinSaver::SavedBodyId())];
    EXPECT_EQ(Player().Provinces.front()->ProvinceSprite->color, flag->FractionColor);
    EXPECT_EQ(Player().MainBall->GetComponent<RegionNode>()->SkinSprite()->sprite, flag->Flag);
}

TEST_F(SkinMenuRepaint, ANewHatFromTheMenuShowsOnTheKingAtOnce) {
    // A fresh install owns just hat 0, which leaves nothing to step to until more hats are opened.
    for (int id = 1; id <= 2; ++id) skins.unlocker->OpenHat(id);
    // The menu is already open when the hats are unlocked, so its buttons are worked out again
    // before one is pressed.
    skins.menu->UpdateSwitchButtons();
    ASSERT_TRUE(skins.menu->NextHat->interactable);
    skins.menu->NextHat->Press();
    const HatSkinPtr hat = SkinArray::AllHats[size_t(SkinSaver::SavedHatId())];
    EXPECT_EQ(Player().Pack->HatPackSkin, hat);
}

}  // namespace
