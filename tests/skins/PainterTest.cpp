// The painters: what painting a node or a unit changes, how a piece change repaints only the
// last painted node, which painter each battle fraction gets and how the player's skin change
// reaches the painters and the listeners.
#include <gtest/gtest.h>

#include "battle/GameManager.h"
#include "battle/MapGenerator.h"
#include "skins/SkinFixture.h"
#include "skins/catalogue/SkinSaver.h"

// Builds painters from catalogue entries, hands them to nodes through SetPainter or to a unit
// through PaintUnit, and compares the resulting sprites and colours with the entries they came
// from. BattlePainters adds a campaign with its fractions and a battle manager, so that SkinSystem
// can make painters by fraction and give them to nodes when it starts. The catalogue has to be
// loaded before its lists are indexed, and the battle's nodes have to be in the manager before the
// system starts. The stage tint test at the end stands apart: it needs a bare engine and no
// catalogue.
class Painter : public SkinFixture {
protected:
    // SkinFixture leaves the catalogue unloaded, so it is read here, before Complect or a test
    // body indexes its lists.
    Painter() { SkinArray::LoadCatalogue(); }

    // The arguments are positions in the catalogue lists, not places in the unlock order:
    // Complect(3, 1, 2) joins AllFlags[3], AllHats[1] and AllFaces[2]. The painter is new and has
    // painted nothing yet, which the piece change test relies on.
    FractionComplectPtr Complect(int body, int hat, int face) {
        auto complect = std::make_shared<FractionComplect>();
        complect->SetFractionSkin(SkinArray::AllFlags.at(body));
        complect->SetFractionHat(SkinArray::AllHats.at(hat));
        complect->SetFractionFace(SkinArray::AllFaces.at(face));
        return complect;
    }

    // Checks the hat, eye and mouth twice, once as the node reports them and once as its renderers
    // hold them, so a painter that updates one side and forgets the other fails. Territory colour
    // is left to the callers, because a node may have no territory.
    static void ExpectWears(const Node& node, const FractionComplect& complect) {
        EXPECT_EQ(node.SkinSprite()->sprite, complect.FractionSkin()->Flag);
        EXPECT_EQ(node.Hat(), complect.FractionHat()->Hat);
        EXPECT_EQ(node.Eye(), complect.FractionFace()->Eye);
        EXPECT_EQ(node.Mouth(), complect.FractionFace()->Mouth);
        EXPECT_EQ(node._hatRenderer->sprite, complect.FractionHat()->Hat);
        EXPECT_EQ(node._eyeRenderer->sprite, complect.FractionFace()->Eye);
        EXPECT_EQ(node._mouthRenderer->sprite, complect.FractionFace()->Mouth);
    }
};

TEST_F(Painter, DressesANodeAndTintsItsTerritory) {
    Node& node = MakeNode(2);
    const auto complect = Complect(3, 1, 2);
    node.SetPainter(complect);
    ExpectWears(node, *complect);
    EXPECT_EQ(node.Region()->color, complect->FractionSkin()->FractionColor);
}

// The painter must skip the missing territory and still dress the node in full.
TEST_F(Painter, ANodeWithoutTerritoryGetsOnlyItsSkin) {
    Node& node = MakeNode(2, false);
    // An odd colour set beforehand shows any write to the body's tint; with plain white, a painter
    // that reset it to white would go unnoticed.
    node.SkinSprite()->color = Color{0.1f, 0.2f, 0.3f, 1};
    const auto complect = Complect(3, 1, 2);
    node.SetPainter(complect);
    ExpectWears(node, *complect);
    EXPECT_EQ(node.SkinSprite()->color, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(Painter, AUnitGetsOnlyTheFlag) {
    Unit& unit = MakeUnit();
    unit.SkinSprite()->color = Color{0.1f, 0.2f, 0.3f, 1};
    const auto complect = Complect(4, 2, 2);
    // A unit is painted by a direct call and has just a body renderer, so the hat and face in this
    // complect must have no effect.
    complect->PaintUnit(unit);
    EXPECT_EQ(unit.SkinSprite()->sprite, complect->FractionSkin()->Flag);
    EXPECT_EQ(unit.SkinSprite()->color, (Color{0.1f, 0.2f, 0.3f, 1}));
}

TEST_F(Painter, APieceChangeRepaintsOnlyTheLastPaintedNode) {
    const auto complect = Complect(3, 1, 2);
    complect->SetFractionHat(SkinArray::AllHats.at(2));  // never painted: nothing to repaint
    Node& a = MakeNode(1);
    Node& b = MakeNode(1);
    // The order matters: b is painted first and a last, so a is the node that the complect
    // repaints on a later piece change.
    b.SetPainter(complect);
    a.SetPainter(complect);
    // This is the sprite of hat 2, not of hat 1, since the hat was replaced before any painting.
    // After the next change the complect holds hat 3, a shows it, and b still shows hat 2.
    const SpritePtr hatBefore = b.Hat();

    complect->SetFractionHat(SkinArray::AllHats.at(3));

    EXPECT_EQ(a.Hat(), SkinArray::AllHats.at(3)->Hat);
    EXPECT_EQ(b.Hat(), hatBefore);
}

class BattlePainters : public Painter {
protected:
    BattlePainters() {
        campaign = &MakeCampaign();
        manager = &scene().CreateObject("Battle").AddComponent<Tamber::Balance::GameManager>();
    }

    // Puts the nodes into the manager before StartSystem, because that call is what gives them
    // their painters. An empty list is allowed and suits tests that look only at the painters
    // themselves.
    SkinSystem& StartSkins(const std::vector<Node*>& nodes) {
        for (Node* node : nodes) manager->Nodes.push_back(node);
        auto& skins = scene().CreateObject("Skins").AddComponent<SkinSystem>();
        skins._manager = manager;
        skins.ApplyDesignerValues();
        skins.StartSystem();
        return skins;
    }

    // Both are set in the constructor and point to components of the test's scene.
    RegionFractionsSystem* campaign = nullptr;
    Tamber::Balance::GameManager* manager = nullptr;
};

// Complects is indexed by fraction number, so nodes of fraction 3 share Complects[3]. The neutral
// fraction, -1, cannot be an index and has a painter of its own.
TEST_F(BattlePainters, FractionsShareOnePainterAndBattleVikingsGetNewOnes) {
    Node& first = MakeNode(3);
    Node& second = MakeNode(3);
    Node& viking = MakeNode(MapGenerator::c_vikingFraction);
    Node& neutral = MakeNode(-1);
    SkinSystem& skins = StartSkins({&first, &second, &viking, &neutral});

    EXPECT_EQ(skins.Complects.size(), campaign->Fractions.size());
    EXPECT_EQ(first.Painter(), second.Painter());
    EXPECT_EQ(first.Painter(), skins.Complects[3]);
    EXPECT_EQ(neutral.Painter(), skins._nuteralSkin);
    // Asking for the viking painter again returns a different object from the one the node holds,
    // so code must not compare viking painters to tell whether two nodes are on one side.
    EXPECT_NE(SkinSystem::GetSkin(MapGenerator::c_vikingFraction), viking.Painter());
    // The cast is unchecked and holds only because the viking painter is a FractionComplect.
    const auto vikings = std::static_pointer_cast<FractionComplect>(viking.Painter());
    EXPECT_EQ(vikings->FractionSkin(), skins._vikingPack->BodyPackSkin);
    EXPECT_EQ(first.SkinSprite()->sprite, campaign->Fractions[3].Pack->BodyPackSkin->Flag);
}

// The saved ids are written before the skins start, so the painter for fraction 0, the player, is
// built from body 7, hat 2 and face 3. The node starts out under fraction 2, and the change of
// fraction alone has to repaint it, with no call to the skin system.
TEST_F(BattlePainters, ANodeTakenByThePlayerIsRepaintedAtOnce) {
    SkinSaver::SetSavedBodyId(7);
    SkinSaver::SetSavedHatId(2);
    SkinSaver::SetSavedFaceId(3);
    Node& node = MakeNode(2);
    SkinSystem& skins = StartSkins({&node});

    node.FractionChange(0);

    EXPECT_EQ(node.Painter(), skins.Complects[0]);
    ExpectWears(node, *skins.Complects[0]);
    EXPECT_EQ(node.Region()->color, SkinArray::AllFlags[7]->FractionColor);
    EXPECT_EQ(node.Hat(), SkinArray::AllHats[2]->Hat);
    // The player's choice also reaches the campaign's own fraction entry, not just the painter.
    EXPECT_EQ(campaign->Fractions[0].Pack->BodyPackSkin, SkinArray::AllFlags[7]);
}

TEST_F(BattlePainters, RestartingTheSkinsDoesNotStackRepaintListeners) {
    Node& node = MakeNode(2);
    SkinSystem& skins = StartSkins({&node});
    // StartSkins has already started the system once, so this is the second start. A second
    // listener on the node would repaint it twice for one change of fraction.
    skins.StartSystem();
    EXPECT_EQ(node.OnFractionChange.ListenerCount(), 1u);
}

TEST_F(BattlePainters, PlayerSkinChangeMakesANewPainterAndTellsListenersOnce) {
    SkinSystem& skins = StartSkins({});
    // Holding the old painter keeps it alive, so the new one cannot be given the same address and
    // the inequality below is meaningful.
    const FractionComplectPtr before = skins.Complects[0];
    int told = 0;
    // The event is static and the listener refers to a local counter; SkinFixture's destructor
    // clears the listeners, so none is left for a later test to call.
    SkinSystem::OnSkinUpdate.AddListener([&] { ++told; });
    // Saved after the start, so the running system can take it up only through UpdatePlayerSkin.
    SkinSaver::SetSavedBodyId(11);

    SkinSystem::UpdatePlayerSkin();

    EXPECT_NE(skins.Complects[0], before);
    EXPECT_EQ(skins.Complects[0]->FractionSkin(), SkinArray::AllFlags[11]);
    EXPECT_EQ(skins.GetPlayerColor(), SkinArray::AllFlags[11]->FractionColor);
    EXPECT_EQ(told, 1);
}

TEST_F(BattlePainters, AnUnknownFractionIsPaintedNeutralWithAnError) {
    SkinSystem& skins = StartSkins({});
    // With n fractions the valid indexes end at n - 1, so n + 5 has no entry. The lookup logs an
    // error and falls back to the neutral painter instead of throwing.
    EXPECT_EQ(SkinSystem::GetSkin(int(campaign->Fractions.size()) + 5), skins._nuteralSkin);
    EXPECT_TRUE(Log::Contains("No painter for fraction", LogLevel::Error));
}

// A complect made from a body alone takes the first hat and the first face. One made from three
// indexes uses them as given and throws GameError when one is out of range.
TEST_F(BattlePainters, GeneratedComplectsComeFromTheCatalogue) {
    SkinSystem& skins = StartSkins({});
    const auto fromBody = SkinSystem::GenerateSkinFromBody(SkinArray::AllFlags[9]);
    EXPECT_EQ(fromBody->FractionSkin(), SkinArray::AllFlags[9]);
    EXPECT_EQ(fromBody->FractionHat(), SkinArray::AllHats[0]);
    EXPECT_EQ(fromBody->FractionFace(), SkinArray::AllFaces[0]);
    EXPECT_EQ(skins.GenerateComplect(1, 2, 3)->FractionFace(), SkinArray::AllFaces[3]);
    // FlagCount() is the first index past the end, the closest value that must be refused.
    EXPECT_THROW(skins.GenerateComplect(skins.FlagCount(), 0, 0), GameError);
    // The draw is random, so it is repeated; a single draw could miss an index that yields no
    // skin.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(skins.GenerateRandomComplect()->FractionSkin());
}

// For pure red the largest channel stays at 1 and the other two rise from 0 to 0.6, which keeps
// the hue and leaves a saturation of 0.4. The input's alpha of 0.5 must not reach the decoration,
// which stays opaque.
TEST(StageTint, KeepsTheHueAndPalesTheColour) {
    Engine engine;
    SceneObject& decoration = engine.GetScene().CreateObject("Tree");
    auto& renderer = decoration.AddComponent<SpriteRenderer>();
    // The outer list holds the states and the inner one the decorations of a state: here one state
    // with one tree.
    SkinSystem::PaintStates({{Ref<SceneObject>(decoration)}}, Color{1, 0, 0, 0.5f});
    EXPECT_NEAR(renderer.color.r, 1, 1e-5);
    EXPECT_NEAR(renderer.color.g, 0.6, 1e-5);
    EXPECT_NEAR(renderer.color.b, 0.6, 1e-5);
    EXPECT_EQ(renderer.color.a, 1);
}
