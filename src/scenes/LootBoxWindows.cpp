/*
 * Builds the chest windows over the map: the shelf, the dialog about one chest, the rewards
 * window, and the offer with its overflow window. Make loads the settings and the library, creates
 * the components and links them by pointers. The manager is the centre: the shelf reaches it as
 * its reward handler, and it holds the shelf, the skin classes and the rewards window. A slot's
 * click goes to its ShelfSlot, an opened box is announced through OnBoxOpened to the rarity badge,
 * and Claim calls the badge's handler before closing the window. The dimmed windows start hidden.
 */
#include "scenes/LootBoxWindows.h"

#include <string>

#include "lootboxes/DefaultRewardsHandler.h"
#include "lootboxes/LBTester.h"
#include "lootboxes/LootBoxDialogWindow.h"
#include "lootboxes/LootBoxManager.h"
#include "lootboxes/LootBoxOfferTrigger.h"
#include "lootboxes/LootBoxOfferWindow.h"
#include "lootboxes/LootBoxOpenedWindow.h"
#include "lootboxes/LootBoxSettings.h"
#include "lootboxes/LootBoxesLib.h"
#include "lootboxes/Shelf.h"
#include "lootboxes/ShelfSlot.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/ShellSceneParts.h"
#include "skins/MenuSkinChoose.h"
#include "skins/SkinUnlocker.h"
#include "skins/SkinVisualizer.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"
#include "worldmap/model/GameStateManager.h"

namespace LootBoxWindows {
namespace {

// Canvases: the shelf just above the map's controls, the windows above the map's own windows.
constexpr int c_shelfOrder = 11;
// The same order as the canvas of the map's event windows. The dialog and the rewards come above
// it, so an opened chest shows its rewards over the offer or dialog it came from.
constexpr int c_offerOrder = 16;
constexpr int c_dialogOrder = 17;
constexpr int c_openedOrder = 18;
constexpr Vector2 c_shelfSize{690, 250};
// Low on the map, left of the zoom buttons: the skin windows' preview balls stand above it.
constexpr Vector2 c_shelfOffset{-60, 290};
constexpr Vector2 c_slotSize{210, 230};
// The distance between slot centres, not the space between slots: slots 210 wide stand 20 apart,
// and three of them take 2 * 230 + 210 = 670 of the shelf's 690.
constexpr float c_slotGap = 230;
constexpr Vector2 c_boxSize{900, 760};
constexpr Vector2 c_wideButton{600, 120};
constexpr Vector2 c_rewardSize{240, 240};
constexpr Vector2 c_badgeSize{150, 150};
// Counted from the box's top right corner, so negative values lead inwards. With a centred pivot
// the badge, 150 wide, ends 25 units from the right edge and 15 from the top.
constexpr Vector2 c_badgeOffset{-100, -90};
// Taken off at every side, which leaves a picture of 150 - 2 * 18 = 114 units and a rim of the
// tier's colour around it.
constexpr float c_badgeInset = 18;
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_windowColor{0.16f, 0.19f, 0.25f, 1};
constexpr Color c_slotColor{0.1f, 0.12f, 0.17f, 0.85f};
constexpr Color c_barBackColor{0.05f, 0.05f, 0.08f, 1};
constexpr Color c_barColor{0.3f, 0.75f, 0.35f, 1};
constexpr Color c_adColor{0.95f, 0.65f, 0.2f, 1};
constexpr Color c_freeColor{0.3f, 0.7f, 0.35f, 1};

SpritePtr AtlasSprite(const std::string& name) {
    return Resources::Atlas().Find(name);
}

// Hands back the same button, so a caller can colour it and store its address in one expression.
// The button must carry an Image; the pointer is not tested.
Button& Styled(Button& button, Color color) {
    button.GetComponent<Image>()->color = color;
    return button;
}

// A window over the dimmed map: a full-screen panel, hidden until shown, with a box in its middle.
struct Window {
    // Both members are references, so a Window owns nothing and serves just while a window is
    // being put together. The screen is what gets shown or hidden; the box takes the content.
    SceneObject& screen;
    UiBuilder& box;
};

// Returns the window already inactive. Callers go on adding children and components to it
// afterwards, so none of that may count on the window being visible.
Window MakeWindow(UiBuilder& canvas, const char* name, const char* title) {
    UiBuilder& screen = canvas.Panel(name);
    screen.Object().AddComponent<Image>().color = c_dimColor;
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(c_boxSize));
    box.Object().AddComponent<Image>().color = c_windowColor;
    box.Label("Title", title, UiAnchors::Top(140), 72);
    // Set up before the panel is switched off, so the fade is in place when the window is first
    // shown.
    ShellSceneParts::FadeIn(screen.Object());
    screen.Object().SetActive(false);
    return {screen.Object(), box};
}

// One slot: a button holding the box's picture, its countdown and its bar.
ShelfSlot& MakeSlot(SceneObject& parent, int index) {
    UiBuilder row(parent);
    // Slot 1 stands in the middle: indexes 0, 1 and 2 give x = -230, 0 and 230. The placing is
    // thus centred for a shelf of three.
    const float x = (float(index) - 1) * c_slotGap;
    Button& button =
        row.Button("Slot" + std::to_string(index), "", UiAnchors::Center(c_slotSize, {x, 0}));
    button.GetComponent<Image>()->color = c_slotColor;
    auto& slot = button.GetObject().AddComponent<ShelfSlot>();
    // The reference stays good because the slot component sits on the button's own object.
    button.onClick.AddListener([&slot] { slot.Click(); });
    UiBuilder face(button.GetObject());
    // Picture, countdown and bar hang on this inner panel, so they can be hidden together while
    // the slot's background and its button remain.
    UiBuilder& box = face.Panel("Box");
    slot._lootBoxUiOrigin = &box.Object();
    slot._lootBoxIcon = &box.Image("Icon", nullptr, UiAnchors::At({0.5f, 1}, {150, 130}, {0, -75}));
    slot._tillOpenBoxTimerText =
        &box.Label("Timer", "", UiAnchors::At({0.5f, 0}, {200, 60}, {0, 60}), 40);
    // Back and bar share one rectangle. The back has to be made first, or it would cover the bar.
    box.Image("BarBack", nullptr, UiAnchors::At({0.5f, 0}, {180, 18}, {0, 20})).color =
        c_barBackColor;
    Image& bar = box.Image("Bar", nullptr, UiAnchors::At({0.5f, 0}, {180, 18}, {0, 20}));
    bar.color = c_barColor;
    // A filled image draws a fraction of itself, which lets the countdown change the bar without
    // resizing it.
    bar.type = Image::Type::Filled;
    slot._tillOpenBoxTimerFiller = &bar;
    return slot;
}

// Makes the empty strip; the slots come later, when the shelf calls the template it is given. The
// dialog and the reward handler are still unset on return and are linked in Make.
Shelf& MakeShelf(Scene& scene, const LootBoxSettings& settings,
                 const std::shared_ptr<const LootBoxesLib>& lib) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Loot Box Shelf", c_shelfOrder);
    UiBuilder& strip = canvas.Panel("Shelf", UiAnchors::At({0.5f, 0}, c_shelfSize, c_shelfOffset));
    auto& shelf = strip.Object().AddComponent<Shelf>();
    shelf._capacity = settings.ShelfCapacity;
    shelf._lootBoxesLib = lib;
    shelf._slotsOrigin = &strip.Object();
    int made = 0;
    // The lambda carries its own counter, hence mutable: the first call makes slot 0, the next
    // slot 1. The local variable stays at 0, and a copy of the lambda would count on separately
    // from the moment it was copied.
    shelf._shelfSlot = [made](SceneObject& parent) mutable -> ShelfSlot& {
        return MakeSlot(parent, made++);
    };
    return shelf;
}

LootBoxDialogWindow& MakeDialog(Scene& scene) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Loot Box Dialog", c_dialogOrder);
    // Placed on the canvas, which stays active, and not on the hidden screen as the offer and
    // rewards components are.
    auto& dialog = canvas.Object().AddComponent<LootBoxDialogWindow>();
    const Window window = MakeWindow(canvas, "Loot Box Dialog Window", "Chest");
    dialog._window = &window.screen;
    dialog._lootBoxName = &window.box.Label("Name", "", UiAnchors::Top(100, 130), 56);
    // The wooden chest is a first picture; the field lets the dialog replace it for the box at
    // hand, as with the empty name and countdown.
    dialog._lootBoxIcon = &window.box.Image("Icon", AtlasSprite("chest-wood"),
                                            UiAnchors::Center({220, 190}, {0, 120}));
    dialog._lootBoxTimer =
        &window.box.Label("Countdown", "", UiAnchors::Center({600, 80}, {0, -20}), 60);
    // No listeners are added to the dialog's three buttons here; the component just receives their
    // addresses.
    dialog._openByAds = &Styled(window.box.Button("OpenByAds", "Open now (watch an ad)",
                                                  UiAnchors::At({0.5f, 0}, c_wideButton, {0, 330})),
                                c_adColor);
    dialog._openByTimerExpired = &Styled(
        window.box.Button("OpenByTimer", "Open", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 200})),
        c_freeColor);
    // The buttons are 120 high at 330, 200 and 75, so the gaps are 10 and 5 units. A taller
    // c_wideButton would make them overlap.
    dialog._closeWindow =
        &window.box.Button("CloseDialog", "Close", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 75}));
    return dialog;
}

// A reward place: a ball of images that shows the won piece, faded in by its group.
SkinVisualizer& MakeRewardIcon(UiBuilder& place) {
    // Builds one reward place on the given panel. The group is on the same object as the
    // visualizer, so its alpha covers the flag, eye, mouth and hat images together.
    auto& icon = place.Object().AddComponent<SkinVisualizer>();
    icon._canvasGroup = &place.Object().AddComponent<CanvasGroup>();
    // Must come before AllFlags is read below, since the worn flag is looked up there by index.
    SkinArray::Init();
    const int worn = SkinSaver::SavedBodyId();
    // An id that is negative or past the end of the catalogue is skipped, and _defaultFlag keeps
    // its initial value. The worn body is read once, while the windows are built.
    if (worn >= 0 && size_t(worn) < SkinArray::AllFlags.size())
        icon._defaultFlag = SkinArray::AllFlags[size_t(worn)]->Flag;
    // The order of creation is the order of drawing: flag, then eye, mouth and hat, the hat raised
    // by 90 units.
    icon._flagIcon = &place.Image("Flag", icon._defaultFlag, UiAnchors::Center({200, 200}));
    icon._eyeIcon = &place.Image("Eye", nullptr, UiAnchors::Center({200, 200}));
    icon._mouthIcon = &place.Image("Mouth", nullptr, UiAnchors::Center({200, 200}));
    icon._hatIcon = &place.Image("Hat", nullptr, UiAnchors::Center({200, 200}, {0, 90}));
    return icon;
}

// Gives one sprite per name in the same order, repeats included, so an index into the settings'
// list fits the sprites too.
std::vector<SpritePtr> AtlasSprites(const std::vector<std::string>& names) {
    std::vector<SpritePtr> sprites;
    for (const std::string& name : names) sprites.push_back(AtlasSprite(name));
    return sprites;
}

// The opened box's rarity in the window's corner: a picture of its tier on the tier's colour.
DefaultRewardsHandler& MakeRarityBadge(const Window& window, const LootBoxSettings& settings) {
    // The handler sits on the window's screen and not on the badge, whose background and picture
    // it gets by pointer.
    auto& rarity = window.screen.AddComponent<DefaultRewardsHandler>();
    UiBuilder& badge =
        window.box.Panel("Rarity", UiAnchors::At({1, 1}, c_badgeSize, c_badgeOffset));
    rarity._claimedRewardBG = &badge.Object().AddComponent<Image>();
    rarity._claimedRewardIcon =
        &badge.Image("RarityIcon", nullptr, UiAnchors::Stretch(c_badgeInset));
    // The tiers stay in separate lists, each filled from its own setting; their lengths need not
    // match.
    rarity._commonRewards = AtlasSprites(settings.CommonRewards);
    rarity._rareRewards = AtlasSprites(settings.RareRewards);
    rarity._legendaryRewards = AtlasSprites(settings.LegendaryRewards);
    return rarity;
}

// The manager must exist already: this adds the reward visualizers to it, listens to its
// OnBoxOpened and gives it the screen to open. A second call with the same manager would append
// further visualizers.
LootBoxOpenedWindow& MakeOpenedWindow(Scene& scene, LootBoxManager& manager,
                                      const LootBoxSettings& settings) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Opened Loot Box", c_openedOrder);
    const Window window = MakeWindow(canvas, "Opened Loot Box Window", "Your rewards");
    auto& opened = window.screen.AddComponent<LootBoxOpenedWindow>();
    opened.animator = &window.screen.AddComponent<Animator>();
    for (size_t i = 0; i < opened.rewards.size(); ++i) {
        // Centred for three places: x is -280, 0 and 280. At 240 wide they leave 40 between them
        // and span 800 of the box's 900.
        const float x = (float(i) - 1) * 280;
        UiBuilder& place = window.box.Panel("Reward" + std::to_string(i),
                                            UiAnchors::Center(c_rewardSize, {x, 40}));
        // The outer place goes to the window and the inner icon panel to the manager, so the
        // window can handle the place while the visualizer fades the icon inside it.
        opened.rewards[i] = &place.Object();
        UiBuilder& iconRoot = place.Panel("Icon");
        // Pushed in the order of the places, so visualizer i belongs to rewards[i] as long as the
        // manager's list was empty before.
        manager._rewardVisualizers.push_back(&MakeRewardIcon(iconRoot));
    }
    DefaultRewardsHandler& rarity = MakeRarityBadge(window, settings);
    // Ties the badge to the box just opened. The handler is held by reference, so it must live as
    // long as the manager keeps this listener.
    manager.OnBoxOpened.AddListener(
        [&rarity](const LootBoxData& box) { rarity.ClaimReward(box, nullptr); });
    Button& claim =
        Styled(window.box.Button("Claim", "Claim", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 90})),
               c_freeColor);
    // The badge's handler goes first because it sits on the very screen that CloseWindow then
    // closes.
    claim.onClick.AddListener([&opened, &rarity] {
        rarity.ClaimButtonCallback();
        opened.CloseWindow();
    });
    opened.ClaimButton = &claim.GetObject();
    manager._openLootBoxWindow = &window.screen;
    return opened;
}

// Looks the box up by name and throws when the library lacks it, so a misspelt setting stops the
// building with the name in the message. The result points into the library, which must outlive
// it.
const LootBox& OfferedKind(const LootBoxesLib& lib, const std::string& name) {
    const LootBox* box = nullptr;
    if (!lib.GetByName(name, box))
        throw GameError("The offered loot box " + name + " is not in the library");
    return *box;
}

// Builds two windows on one canvas, the offer and the overflow, both driven by the one
// LootBoxOfferWindow on the offer's screen.
LootBoxOfferWindow& MakeOffer(Scene& scene, const LootBoxSettings& settings, const LootBox& kind,
                              LootBoxManager& manager, GameStateManager& state, Parts& parts) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Loot Box Offer", c_offerOrder);
    const Window window = MakeWindow(canvas, "Loot Box Offer Window", "A chest for you!");
    auto& offer = window.screen.AddComponent<LootBoxOfferWindow>();
    offer._manager = &manager;
    offer._gameStateManager = &state;
    offer._lootBox = kind;
    offer._openFirstChestForFree = settings.OpenFirstChestForFree;
    window.box.Label("Name", kind.Name, UiAnchors::Top(100, 130), 56);
    window.box.Image("Icon", kind.Icon, UiAnchors::Center({260, 220}, {0, 100}));
    // The free button and the ad button are both built, whatever the setting says; the setting is
    // just passed on to the component.
    offer._openItForFree =
        &Styled(window.box.Button("OpenForFree", "Open for free",
                                  UiAnchors::At({0.5f, 0}, c_wideButton, {0, 330})),
                c_freeColor);
    offer._openItWithADNormal =
        &Styled(window.box.Button("OpenWithAd", "Open now (watch an ad)",
                                  UiAnchors::At({0.5f, 0}, c_wideButton, {0, 200})),
                c_adColor);
    offer._laterButton = &window.box.Button("Later", "Put on the shelf",
                                            UiAnchors::At({0.5f, 0}, c_wideButton, {0, 75}));

    // Made after the offer on the same canvas, so it would lie on top if both were shown. It has
    // no component of its own and is reached through _overflowWindow.
    const Window overflow = MakeWindow(canvas, "Loot Box Overflow Window", "Your shelf is full");
    overflow.box.Image("Icon", kind.Icon, UiAnchors::Center({260, 220}, {0, 100}));
    offer._overflowWindow = &overflow.screen;
    offer._openItWithADOverflow =
        &Styled(overflow.box.Button("OpenWithAdOverflow", "Open now (watch an ad)",
                                    UiAnchors::At({0.5f, 0}, c_wideButton, {0, 200})),
                c_adColor);
    offer._loseItButton =
        &overflow.box.Button("LoseIt", "Lose it", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 75}));
    // Recorded here because this screen is known inside this function alone; the caller receives
    // just the offer component.
    parts.overflow = &overflow.screen;
    return offer;
}

}  // namespace

// Builds everything in the order the links need: shelf, dialog, manager, rewards window, offer.
// The unlocker, the menu and the game state come from the caller and are kept by address, so they
// must outlive these windows.
Parts Make(Scene& scene, SkinUnlocker& unlocker, MenuSkinChoose& menu, GameStateManager& state) {
    const LootBoxSettings settings = LootBoxSettings::Load();
    // One library is shared by the shelf and the manager, so both look at the same set of boxes.
    const std::shared_ptr<const LootBoxesLib> lib = LootBoxesLib::Load();
    Parts parts;
    Shelf& shelf = MakeShelf(scene, settings, lib);
    parts.shelf = &shelf;
    parts.dialog = &MakeDialog(scene);
    shelf._lootBoxDialogWindow = parts.dialog;

    auto& manager = scene.CreateObject("Loot Box Manager").AddComponent<LootBoxManager>();
    manager._shelf = &shelf;
    manager._skinUnlocker = &unlocker;
    manager._menuSkinChoose = &menu;
    manager._allLootboxes = lib;
    // The shelf and the manager point to each other, so this link has to wait until the manager
    // exists.
    shelf._rewardHandler = &manager;
    parts.manager = &manager;
    parts.opened = &MakeOpenedWindow(scene, manager, settings);

    parts.offer =
        &MakeOffer(scene, settings, OfferedKind(*lib, settings.OfferedBox), manager, state, parts);
    // The tester gets the name and picture of the offered box, so the offer has to be built before
    // it.
    auto& tester = manager.GetObject().AddComponent<LBTester>();
    tester._lbName = parts.offer->_lootBox.Name;
    tester._lbIcon = parts.offer->_lootBox.Icon;
    tester._shelf = &shelf;
    parts.tester = &tester;
    // Shares the manager's object and joins the offer to the number of won battles set in
    // OfferEveryWonBattles.
    auto& trigger = manager.GetObject().AddComponent<LootBoxOfferTrigger>();
    trigger._offer = parts.offer;
    trigger._period = settings.OfferEveryWonBattles;
    parts.trigger = &trigger;
    return parts;
}

}  // namespace LootBoxWindows
