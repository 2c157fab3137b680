/*
 * Builds the skin menu and the windows around it: the preview ball with its step rows, the shop
 * card, the flag and pack offers, the new look window and the map button that opens the menu. Make
 * creates the unlocker first because the other parts point to it, and the open button last because
 * its listener needs the finished window and card. Opening the menu holds the pop-up queue and
 * picks a locked piece for the card; Done closes the menu and releases the queue, so a hold is
 * paired with a release. The listeners keep plain references to scene objects, which must live as
 * long as the buttons do.
 */
#include "scenes/SkinMenuWindow.h"

#include <string>

#include "battle/BattleTemplates.h"
#include "battle/Node.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "services/PopUpsManager.h"
#include "skins/AppMetricSkinTrack.h"
#include "skins/FlagComplectPanel.h"
#include "skins/FlagContainer.h"
#include "skins/GenericOpenPack.h"
#include "skins/GenericPackOpenPopUp.h"
#include "skins/MenuSkinChoose.h"
#include "skins/PackUnlocker.h"
#include "skins/PackUnlockerDisplay.h"
#include "skins/PreviewBallAnchor.h"
#include "skins/SkinFlagChecker.h"
#include "skins/SkinMenuMover.h"
#include "skins/SkinPackDisplay.h"
#include "skins/SkinPackShop.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinBuyElement.h"
#include "skins/catalogue/SkinSaver.h"

namespace SkinMenuWindow {
namespace {

// Preview balls are drawn over the whole map, on the balls' layer.
constexpr const char* c_previewLayer = "MainBall";
constexpr int c_previewOrder = 100;
// Canvases: the map's open button, the windows above the map's own controls.
constexpr int c_openButtonOrder = 12;
// Shared by the skin menu, the new look window and the flag offer; it is above the open button's
// order, so that button lies beneath them.
constexpr int c_windowOrder = 30;
// The pack windows open over the skin menu.
constexpr int c_packWindowOrder = 31;
constexpr Vector2 c_openButtonSize{220, 110};
constexpr Vector2 c_openButtonOffset{140, -230};
constexpr float c_panelHeight = 820;
constexpr float c_rowGap = 150;
constexpr Vector2 c_stepSize{150, 120};
constexpr float c_stepX = 330;
constexpr Vector2 c_wideButton{420, 120};
constexpr Vector2 c_sideButton{220, 120};
constexpr Vector2 c_offerSize{960, 640};
constexpr Vector2 c_packBoxSize{960, 820};
constexpr Vector2 c_cardSize{300, 300};
constexpr Vector2 c_pieceSize{180, 180};
// The skin menu's panel places: its resting place and a raised one.
constexpr Vector3 c_panelLow{0, 0, 0};
constexpr Vector3 c_panelHigh{0, 160, 0};
// The preview: where on screen, its radius as a share of the screen's height, and the dark
// backdrop behind it (local units, the ball's radius being 1).
constexpr Vector2 c_menuBallPoint{0.5f, 0.74f};
constexpr Vector2 c_newLookBallPoint{0.5f, 0.6f};
constexpr float c_ballShare = 0.1f;
constexpr float c_backdropHalf = 12;
constexpr Color c_backdropColor{0.05f, 0.06f, 0.09f, 0.92f};
constexpr Color c_panelColor{0.12f, 0.14f, 0.19f, 1};
constexpr Color c_textColor = Color::White();
constexpr Color c_adColor{0.95f, 0.65f, 0.2f, 1};
constexpr Color c_doneColor{0.3f, 0.7f, 0.35f, 1};

SpriteRenderer& SpriteOn(Scene& scene, SceneObject& parent, const char* name, int order) {
    auto& renderer = scene.CreateObject(name, &parent).AddComponent<SpriteRenderer>();
    renderer.sortingOrder = order;
    return renderer;
}

// A ball of radius 1 on a backdrop, held at `point` of the screen; its node only shows a look.
Node& MakePreviewBall(Scene& scene, SceneObject& window, Vector2 point) {
    SceneObject& root = scene.CreateObject("Preview Ball", &window);
    // The group places the ball on the map as one piece, so the orders 0 to 3 given below only
    // rank its parts among themselves: backdrop, skin, face, hat.
    root.AddComponent<SortingGroup>().SetSortingLayerName(c_previewLayer);
    root.GetComponent<SortingGroup>()->sortingOrder = c_previewOrder;
    auto& anchor = root.AddComponent<PreviewBallAnchor>();
    anchor.viewportPoint = point;
    anchor.heightShare = c_ballShare;
    SpriteRenderer& backdrop = SpriteOn(scene, root, "Backdrop", 0);
    const float h = c_backdropHalf;
    // A square of two triangles that share the diagonal from corner 0 to corner 2.
    backdrop.sprite = Sprite::MakePolygon("preview-backdrop", {{-h, -h}, {h, -h}, {h, h}, {-h, h}},
                                          {0, 1, 2, 0, 2, 3});
    backdrop.color = c_backdropColor;
    SceneObject& skin = scene.CreateObject("Skin", &root);
    // The flags are read on the next line, so the catalogue has to be loaded by then.
    SkinArray::LoadCatalogue();
    const SpritePtr flag =
        SkinArray::AllFlags.empty() ? nullptr : SkinArray::AllFlags.front()->Flag;
    // Brings the flag's width to 2 units, the diameter of a ball of radius 1: a flag 4 units wide
    // gets a scale of 0.5. Without a flag, or with one of no width, the scale stays 1 and nothing
    // is divided by zero. Looks shown later keep this scale, so it suits flags as wide as the
    // first.
    const float scale = flag && flag->Size().x > 0 ? 2 / flag->Size().x : 1;
    skin.GetTransform().SetLocalScale({scale, scale, scale});
    auto& node = skin.AddComponent<Node>();
    // The node serves as a holder of renderers for the code that dresses it; switched off, it does
    // not run as a ball in battle.
    node.SetEnabled(false);
    node.SetNodeAnimator(&BattleTemplates::AddBallAnimator(skin));
    node._skinSprite = &skin.AddComponent<SpriteRenderer>();
    node._skinSprite->sortingOrder = 1;
    // Eye and mouth share an order because both lie between the skin and the hat. As children of
    // the skin object they take on its scale.
    node._eyeRenderer = &SpriteOn(scene, skin, "Eye", 2);
    node._mouthRenderer = &SpriteOn(scene, skin, "Mouth", 2);
    node._hatRenderer = &SpriteOn(scene, skin, "Hat", 3);
    return node;
}

// A window: a world root holding the preview and a canvas, shown and hidden together. The
// canvas stops taps from reaching the map; it stays clear, since anything it drew would cover
// the preview ball the map's camera draws beneath it.
UiBuilder MakeWindowCanvas(Scene& scene, SceneObject& window, const char* name) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, name, c_windowOrder);
    canvas.Object().SetParent(&window, false);
    // Added before the window's labels and buttons, so those lie over it and still get their taps.
    canvas.Image("Blocker").color = Color::Clear();
    return canvas;
}

// Returns the same button so that a listener can be chained on. The button must carry an Image.
Button& Styled(Button& button, Color color) {
    button.GetComponent<Image>()->color = color;
    return button;
}

// One line of the menu: a name between its previous and next buttons.
void StepRow(UiBuilder& panel, const char* title, float y, Ref<Button>& prev, Ref<Button>& next,
             MenuSkinChoose& menu, void (MenuSkinChoose::*change)(int)) {
    // The title is also the stem of the object names: "Flag" gives FlagLabel, PrevFlag and
    // NextFlag. Changing a caption therefore renames the objects too.
    const std::string name(title);
    panel.Label(name + "Label", name, UiAnchors::At({0.5f, 1}, {400, 100}, {0, y}), 56).color =
        c_textColor;
    // prev and next are the menu's own fields, passed by reference and filled here.
    prev = &panel.Button("Prev" + name, "<", UiAnchors::At({0.5f, 1}, c_stepSize, {-c_stepX, y}));
    next = &panel.Button("Next" + name, ">", UiAnchors::At({0.5f, 1}, c_stepSize, {c_stepX, y}));
    // The listeners run long after this function has returned, so they keep the menu's address and
    // the member pointer by value. The same method serves both directions, with -1 for the
    // previous look and 1 for the next.
    MenuSkinChoose* target = &menu;
    prev->onClick.AddListener([target, change] { (target->*change)(-1); });
    next->onClick.AddListener([target, change] { (target->*change)(1); });
}

// The unlocker gets an object of its own, outside the menu window, so closing the menu does not
// switch it off. Make later adds the PackUnlocker to the same object.
SkinUnlocker& MakeUnlocker(Scene& scene) {
    SceneObject& object = scene.CreateObject("Skin Unlocker");
    object.AddComponent<AppMetricSkinTrack>();
    return object.AddComponent<SkinUnlocker>();
}

// The window that shows a newly unlocked look; the unlocker opens it.
SceneObject& MakeNewLook(Scene& scene, SkinUnlocker& unlocker, MenuSkinChoose& skins) {
    SceneObject& window = scene.CreateObject("New Look Window");
    UiBuilder canvas = MakeWindowCanvas(scene, window, "New Look");
    canvas.Label("Title", "New look!", UiAnchors::Top(300), 80).color = c_textColor;
    SceneObject* shown = &window;
    Styled(
        canvas.Button("CloseNewLook", "Great!", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 360})),
        c_doneColor)
        .onClick.AddListener([shown] { shown->SetActive(false); });
    // The unlocker receives the preview node, the menu and the window itself. The window is hidden
    // once this is done, and its button only hides it again, so one window serves every new look.
    unlocker._node = &MakePreviewBall(scene, window, c_newLookBallPoint);
    unlocker._skinSystem = &skins;
    unlocker._skinTakeMenu = &window;
    window.SetActive(false);
    return window;
}

FlagComplectPanel& MakeFlagOffer(UiBuilder& canvas, SkinUnlocker& unlocker, FlagContainer& flags) {
    UiBuilder& box = canvas.Panel("Flag Offer", UiAnchors::Center(c_offerSize));
    box.Object().AddComponent<Image>().color = c_panelColor;
    auto& offer = box.Object().AddComponent<FlagComplectPanel>();
    box.Label("Title", "Three new flags", UiAnchors::Top(140), 60).color = c_textColor;
    for (size_t i = 0; i < offer._ballFlags.size(); ++i) {
        // Centres a row of three: indices 0, 1 and 2 give -280, 0 and 280, which leaves 60 units
        // between flags 220 wide. The index becomes a float before 1 is taken off, since an
        // unsigned 0 - 1 would wrap to a huge number. Another number of flags needs another offset
        // than 1.
        const float x = (float(i) - 1) * 280;
        offer._ballFlags[i] =
            &box.Image("Flag" + std::to_string(i), nullptr, UiAnchors::Center({220, 220}, {x, 30}));
    }
    Styled(box.Button("WatchForFlags", "Watch an ad",
                      UiAnchors::At({0.5f, 0}, c_wideButton, {0, 110})),
           c_adColor)
        .onClick.AddListener([&offer] { offer.OpenWithReward(); });
    offer._unlocker = &unlocker;
    offer._flags = &flags;
    box.Object().SetActive(false);
    return offer;
}

// A pack on a ball of images: the flag, the face over it and the hat on top.
SkinPackDisplay& MakePackDisplay(UiBuilder& box) {
    // Images created later are drawn over earlier ones, so the order of these calls is the order
    // of the layers. The hat is also raised by 110 to sit on top of the ball.
    UiBuilder& ball = box.Panel("Pack Ball", UiAnchors::Center({260, 260}, {0, 110}));
    auto& display = ball.Object().AddComponent<SkinPackDisplay>();
    display._flag = &ball.Image("Flag", nullptr, UiAnchors::Center({240, 240}));
    display._faceEye = &ball.Image("Eye", nullptr, UiAnchors::Center({240, 240}));
    display._faceMounth = &ball.Image("Mouth", nullptr, UiAnchors::Center({240, 240}));
    display._hat = &ball.Image("Hat", nullptr, UiAnchors::Center({240, 240}, {0, 110}));
    return display;
}

// A pack window of the queue: the pack, a watch-ad button and a close button.
template <typename Window>
struct PackWindow {
    // References to components that the scene owns. The struct itself is only a way to return
    // three of them and may be dropped once they are wired.
    Window& window;
    SkinPackDisplay& display;
    Button& watch;
};

// Builds what the two pack windows have in common. Window must be a component with a ShowsOverHold
// flag that the queue can show. The watch button comes back without a listener, because the shop
// and the offer each do something different on a press.
template <typename Window>
PackWindow<Window> MakePackWindow(UiBuilder& canvas, const char* name, const char* title) {
    UiBuilder& screen = canvas.Panel(name);
    screen.Object().AddComponent<Image>().color = c_backdropColor;
    auto& window = screen.Object().AddComponent<Window>();
    // Drawn above the skin menu, so it may open while the menu holds the queue.
    window.ShowsOverHold = true;
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(c_packBoxSize));
    box.Object().AddComponent<Image>().color = c_panelColor;
    box.Label("Title", title, UiAnchors::Top(140), 64).color = c_textColor;
    SkinPackDisplay& display = MakePackDisplay(box);
    Button& watch = Styled(box.Button("WatchForPack", "Watch an ad for it",
                                      UiAnchors::At({0.5f, 0}, c_wideButton, {0, 230})),
                           c_adColor);
    // Closing goes through the queue's manager instead of switching the panel off here, so that
    // the queue learns the window is done.
    box.Button("ClosePack", "No, thanks", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 90}))
        .onClick.AddListener([] { PopUpsManager::ClosePopUp(); });
    screen.Object().SetActive(false);
    return {window, display, watch};
}

SkinPackShop& MakePackShop(UiBuilder& canvas, PackUnlocker& unlocker) {
    const auto made = MakePackWindow<SkinPackShop>(canvas, "Pack Shop", "A new pack");
    // Although made is a const local, its members are references, so the window can be changed
    // through it. The listener below captures the shop component itself and stays valid after made
    // is gone.
    SkinPackShop& shop = made.window;
    shop._displayer = &made.display;
    shop._packUnlocker = &unlocker;
    made.watch.onClick.AddListener([&shop] { shop.BuyPack(); });
    return shop;
}

GenericOpenPack& MakePackOffer(Scene& scene, UiBuilder& canvas, PackUnlocker& unlocker) {
    const auto made = MakePackWindow<GenericPackOpenPopUp>(canvas, "Pack Offer", "A pack for you");
    // The buying logic sits on a separate object because the pop-up's own panel is switched off
    // while it waits to be shown.
    SceneObject& holder = scene.CreateObject("Pack Window");
    auto& packs = holder.AddComponent<GenericOpenPack>();
    auto& shown = holder.AddComponent<PackUnlockerDisplay>();
    shown._displayer = &made.display;
    packs._display = &shown;
    packs._unlock = &unlocker;
    packs._popUp = &made.window;
    made.watch.onClick.AddListener([&packs] { packs.Buy(); });
    return packs;
}

// The shop card: one locked hat (a face once every hat is owned) for money, drawn afresh each
// time the menu opens.
SkinBuyElement& MakeSkinCard(UiBuilder& panel, MenuSkinChoose& menu) {
    // Anchored to the panel's top right corner with a positive y offset, so the card stands above
    // the panel's edge and clear of the step rows.
    UiBuilder& card = panel.Panel("Skin Card", UiAnchors::At({1, 1}, c_cardSize, {-190, 180}));
    card.Object().AddComponent<Image>().color = c_backdropColor;
    auto& element = card.Object().AddComponent<SkinBuyElement>();
    element.FlagImage = &card.Image("Flag", nullptr, UiAnchors::Center(c_pieceSize, {0, 40}));
    element.EyeImage = &card.Image("Eye", nullptr, UiAnchors::Center(c_pieceSize, {0, 40}));
    element.MouthImage = &card.Image("Mouth", nullptr, UiAnchors::Center(c_pieceSize, {0, 40}));
    element.HatImage = &card.Image("Hat", nullptr, UiAnchors::Center(c_pieceSize, {0, 90}));
    element._costText = &card.Label("Cost", "", UiAnchors::At({0.5f, 0}, {280, 60}, {0, 40}), 44);
    // There is no separate coin picture: the price label's object takes that role, so whatever is
    // done to the coin happens to the price.
    element._coinObject = &element._costText->GetObject();
    element._upgradeButton = &Styled(
        card.Button("BuySkin", "Buy", UiAnchors::At({0.5f, 0}, {200, 80}, {0, -40})), c_doneColor);
    // The menu's step buttons are refreshed after each press, whether or not the purchase went
    // through, because a newly owned piece can change which steps are possible.
    element._upgradeButton->onClick.AddListener([&element, &menu] {
        element.TryBuyUpgrade();
        menu.UpdateSwitchButtons();
    });
    return element;
}

// Fills the card with one piece the player does not own, shown with the worn flag. Hats come
// first, and faces are tried only when no locked hat is left. It is called at each opening of the
// menu, so it must clear what the last offer left behind.
void OfferLockedSkin(SkinBuyElement& card, SkinUnlocker& unlocker) {
    SkinArray::Init();
    // An id that is negative or past the end of the catalogue leaves the flag picture as it was.
    const int worn = SkinSaver::SavedBodyId();
    if (card.FlagImage && worn >= 0 && size_t(worn) < SkinArray::AllFlags.size())
        card.FlagImage->sprite = SkinArray::AllFlags[size_t(worn)]->Flag;
    // The card is reused, so a face offered after the last hat could otherwise still show that
    // hat.
    if (card.HatImage) card.HatImage->sprite = nullptr;
    if (card.EyeImage) card.EyeImage->sprite = nullptr;
    if (card.MouthImage) card.MouthImage->sprite = nullptr;
    // A negative id means that no hat is locked. An id of 4 picks AllHats[4]; -1 leaves skin null
    // and leads to the face lookup below. Only the lower bound is checked, so the unlocker must
    // return ids that lie within the catalogue.
    card.ID = unlocker.GetLockedHat();
    const SkinElement* skin = card.ID >= 0 ? SkinArray::AllHats[size_t(card.ID)].get() : nullptr;
    if (!skin) {
        card.ID = unlocker.GetLockedFace();
        skin = card.ID >= 0 ? SkinArray::AllFaces[size_t(card.ID)].get() : nullptr;
    }
    // With nothing left to sell the card disappears. Otherwise this switches it back on, in case
    // an earlier opening had hidden it.
    card.GetObject().SetActive(skin != nullptr);
    if (!skin) return;
    // The skin and its unpurchased state are set before Init, so that Init finds the new offer and
    // not the previous one.
    card.SetSkin(skin);
    card.SetIsPurchased(false);
    card.Init();
    // A piece without a picture would show as a plain square.
    for (const Ref<Image>& image : {card.FlagImage, card.HatImage, card.EyeImage, card.MouthImage})
        if (image) image->GetObject().SetActive(image->sprite != nullptr);
}

// The worn look changes through the menu's step buttons and through packs.
void BindRepaint(const Parts& parts, const std::function<void()>& repaintPlayer) {
    // The menu and the pack unlocker must already be stored in parts, which is why Make calls this
    // at its end.
    parts.menu->OnChangeFlag.AddListener(repaintPlayer);
    parts.menu->OnChangeHat.AddListener(repaintPlayer);
    parts.menu->OnChangeFace.AddListener(repaintPlayer);
    parts.packUnlocker->OnPlayerSkinChange.AddListener(repaintPlayer);
}

}  // namespace

Parts Make(Scene& scene, std::function<void()> repaintPlayer) {
    // The layer has to exist before the preview balls are assigned to it by name.
    scene.GetEngine().GetSortingLayers().Add(c_previewLayer);
    Parts parts;
    SkinUnlocker& unlocker = MakeUnlocker(scene);
    parts.unlocker = &unlocker;

    SceneObject& window = scene.CreateObject("Skin Menu Window");
    parts.window = &window;
    UiBuilder canvas = MakeWindowCanvas(scene, window, "Skin Menu");
    canvas.Label("Title", "Your look", UiAnchors::Top(200), 72).color = c_textColor;
    UiBuilder& panel = canvas.Panel("Skin Menu Panel", UiAnchors::Bottom(c_panelHeight));
    panel.Object().AddComponent<Image>().color = c_panelColor;
    auto& menu = panel.Object().AddComponent<MenuSkinChoose>();
    menu._menuNode = &MakePreviewBall(scene, window, c_menuBallPoint);
    // The rows stand at -100, -250 and -400 from the panel's top, one c_rowGap apart. A further
    // row would come near the buttons that are placed from the panel's bottom.
    StepRow(panel, "Flag", -100, menu.PrevBody, menu.NextBody, menu, &MenuSkinChoose::ChangeBody);
    StepRow(panel, "Hat", -100 - c_rowGap, menu.PrevHat, menu.NextHat, menu,
            &MenuSkinChoose::ChangeHat);
    StepRow(panel, "Face", -100 - 2 * c_rowGap, menu.PrevFace, menu.NextFace, menu,
            &MenuSkinChoose::ChangeFace);
    parts.menu = &menu;

    auto& flags = panel.Object().AddComponent<FlagContainer>();
    flags._menuSkin = &menu;
    flags._unlocker = &unlocker;
    Button& buyFlag = Styled(panel.Button("BuyFlag", "Unlock flag (ad)",
                                          UiAnchors::At({0.5f, 0}, c_wideButton, {-230, 260})),
                             c_adColor);
    buyFlag.onClick.AddListener([&flags] { flags.BuyFlagByReward(); });
    Button& done = Styled(
        panel.Button("SkinMenuDone", "Done", UiAnchors::At({0.5f, 0}, c_wideButton, {0, 110})),
        c_doneColor);
    auto& mover = panel.Object().AddComponent<SkinMenuMover>();
    mover._panel = panel.Object().GetComponent<RectTransform>();
    mover._points = {c_panelLow, c_panelHigh};
    panel.Button("MoveSkinMenu", "Move panel", UiAnchors::At({0.5f, 0}, c_wideButton, {230, 260}))
        .onClick.AddListener([&mover] { mover.Move(); });
    // Has the same size and place as the flag ad button, so the two must not show at once; the
    // checker below is given both objects.
    Button& buySkin =
        Styled(panel.Button("BuySkin", "", UiAnchors::At({0.5f, 0}, c_wideButton, {-230, 260})),
               c_doneColor);
    parts.skinBuyButton = &buySkin;
    auto& checker = panel.Object().AddComponent<SkinFlagChecker>();
    checker._skinBuyButton = &buySkin.GetObject();
    checker._menuSkin = &menu;
    checker._flagContainer = &flags;
    checker._flagBuyButton = &buyFlag.GetObject();
    // In this window the Done button takes the role of the checker's start button.
    checker._startButton = &done;
    parts.doneButton = &done;

    auto& packUnlocker = unlocker.GetObject().AddComponent<PackUnlocker>();
    packUnlocker._unlocker = &unlocker;
    packUnlocker._menu = &menu;
    parts.packUnlocker = &packUnlocker;
    // A canvas of its own, not a child of the menu window, so a pack window can also be shown
    // while the menu is closed.
    UiBuilder packCanvas = UiBuilder::MakeCanvas(scene, "Pack Windows", c_packWindowOrder);
    parts.packShop = &MakePackShop(packCanvas, packUnlocker);
    parts.packOffer = &MakePackOffer(scene, packCanvas, packUnlocker);
    // Copied out of parts because parts is a local that is returned by value; a listener holding a
    // reference to it would be left dangling.
    SkinPackShop* shop = parts.packShop.Get();
    panel.Button("OpenPackShop", "Packs", UiAnchors::At({0.5f, 0}, c_sideButton, {-340, 110}))
        .onClick.AddListener([shop] { PopUpsManager::ToQueue(*shop); });
    SkinBuyElement& card = MakeSkinCard(panel, menu);
    parts.skinCard = &card;

    UiBuilder offerCanvas = UiBuilder::MakeCanvas(scene, "Flag Offer", c_windowOrder);
    parts.flagOffer = &MakeFlagOffer(offerCanvas, unlocker, flags);
    parts.newLook = &MakeNewLook(scene, unlocker, menu);
    window.SetActive(false);

    UiBuilder opener = UiBuilder::MakeCanvas(scene, "Skin Menu Button", c_openButtonOrder);
    parts.openButton = &opener.Button("OpenSkinMenu", "Skins",
                                      UiAnchors::At({0, 1}, c_openButtonSize, c_openButtonOffset));
    SceneObject& open = parts.openButton->GetObject();
    // Capturing these references by reference binds the scene objects and components themselves,
    // not this function's locals, so the listener stays valid after Make returns.
    parts.openButton->onClick.AddListener([&window, &open, &card, &unlocker] {
        window.SetActive(true);
        // With the button hidden, a second press cannot hold the queue again while the menu is
        // open.
        open.SetActive(false);
        // The map's windows wait for the menu rather than open under it.
        PopUpsManager::Hold();
        // Comes after the window is switched on, so the card is set up inside an active window.
        // Choosing here, not when the scene is built, keeps pieces unlocked in the meantime out of
        // the offer.
        OfferLockedSkin(card, unlocker);
    });
    done.onClick.AddListener([&window, &open] {
        window.SetActive(false);
        open.SetActive(true);
        // Released after the menu is hidden, so that a window waiting in the queue opens over the
        // map.
        PopUpsManager::Release();
    });
    BindRepaint(parts, repaintPlayer);
    return parts;
}

}  // namespace SkinMenuWindow
