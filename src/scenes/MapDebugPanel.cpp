/*
 * Builds a canvas whose one panel holds an opening button and a window with a column of test
 * buttons. Make creates the window, then passes one Rows through the row makers, so the order of
 * those calls is the order on screen. The makers for the pop-ups and the loot boxes add nothing
 * when their helper is null. The buttons' listeners hold only scene objects and helpers, which
 * must live as long as the buttons do.
 */
#include "scenes/MapDebugPanel.h"

#include <functional>
#include <string>

#include "events/PopUpShower.h"
#include "lootboxes/LBTester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"
#include "services/NotificationsTester.h"
#include "services/RateUsTest.h"
#include "shell/ShowOnlyInDebugMode.h"

namespace MapDebugPanel {
namespace {
// Over the map's controls and its settings, under the pop-up panel it opens and the windows
// the helpers queue.
constexpr int c_canvasOrder = 13;
constexpr Vector2 c_openButtonSize{160, 80};
constexpr Vector2 c_openButtonOffset{-110, -505};
constexpr Vector2 c_panelSize{760, 1120};
constexpr Vector2 c_rowSize{620, 100};
// At most eight rows are made: the last stands at 340 - 115 * 7 = -465 and ends at -515, above the
// panel's lower edge at -560. A ninth would end at -630, outside the panel.
constexpr float c_firstRowY = 340;
constexpr float c_rowStep = 115;
constexpr Color c_dimColor{0, 0, 0, 0.6f};
constexpr Color c_panelColor{0.2f, 0.16f, 0.12f, 1};

// The panel's buttons stacked from the top, one row each.
class Rows {
public:
    explicit Rows(UiBuilder& panel) : _panel(panel) {}
    void Next(const std::string& name, const std::string& text, std::function<void()> click) {
        // The count moves on only when a row is made, so a skipped row leaves no gap: the offsets
        // run 340, 225, 110 and on.
        const Vector2 offset{0, c_firstRowY - c_rowStep * float(_count++)};
        _panel.Button(name, text, UiAnchors::Center(c_rowSize, offset))
            .onClick.AddListener(std::move(click));
    }

private:
    UiBuilder& _panel;
    int _count = 0;
};

void MakePopUpRow(Rows& rows, PopUpShower* popUps, SceneObject& window) {
    // The panel is checked once, while the row is built, so the shower must already have it when
    // Make is called.
    if (!popUps || !popUps->_panel) return;
    rows.Next("DebugPopUps", "Map events", [popUps, &window] {
        popUps->_panel->SetActive(true);
        popUps->UpdateConditions();
        window.SetActive(false);
    });
}

void MakeNotificationRows(Rows& rows, NotificationsTester& tester) {
    rows.Next("DebugPushNotification", "Push a notification", [&tester] { tester.PushNow(); });
    rows.Next("DebugScheduleNotification", "Notify in a minute",
              [&tester] { tester.ScheduleDelayed(); });
    rows.Next("DebugCancelNotification", "Cancel the last one", [&tester] { tester.CancelLast(); });
}

// Each tap starts a fresh test, which asks the window one frame later.
void MakeRateUsRow(Rows& rows, SceneObject& window) {
    rows.Next("DebugRateUs", "Rate-us test", [&window] {
        window.GetScene().CreateObject("Rate Us Test", &window).AddComponent<RateUsTest>();
    });
}

void MakeLootBoxRows(Rows& rows, LBTester* lootBoxes) {
    if (!lootBoxes) return;
    rows.Next("DebugAddLootBox", "Add a loot box", [lootBoxes] { lootBoxes->AddLootBox(); });
    rows.Next("DebugClearShelf", "Clear the shelf", [lootBoxes] { lootBoxes->ClearShelf(); });
}
}  // namespace

Parts Make(Scene& scene, PopUpShower* popUps, LBTester* lootBoxes) {
    UiBuilder canvas = UiBuilder::MakeCanvas(scene, "Map Debug", c_canvasOrder);
    UiBuilder& root = canvas.Panel("Debug");
    // The component sits on the canvas and observes its child panel, which holds both the button
    // and the window.
    canvas.Object().AddComponent<ShowOnlyInDebugMode>()._observedGO = &root.Object();
    Button& open = root.Button("OpenDebug", "Debug",
                               UiAnchors::At({1, 1}, c_openButtonSize, c_openButtonOffset));
    UiBuilder& window = root.Panel("Debug Window");
    window.Image("Blocker").color = c_dimColor;
    UiBuilder& panel = window.Panel("Debug Panel", UiAnchors::Center(c_panelSize));
    panel.Object().AddComponent<Image>().color = c_panelColor;
    panel.Label("Title", "Debug", UiAnchors::Top(140, -10), 70);
    // Kept on the canvas, which the "Close" button does not deactivate.
    auto& notifications = canvas.Object().AddComponent<NotificationsTester>();
    SceneObject& windowObject = window.Object();
    Rows rows(panel);
    MakePopUpRow(rows, popUps, windowObject);
    MakeNotificationRows(rows, notifications);
    MakeRateUsRow(rows, windowObject);
    MakeLootBoxRows(rows, lootBoxes);
    rows.Next("CloseDebug", "Close", [&windowObject] { windowObject.SetActive(false); });
    windowObject.SetActive(false);
    open.onClick.AddListener([&windowObject] { windowObject.SetActive(true); });
    return {&open.GetObject(), &windowObject};
}
}  // namespace MapDebugPanel
