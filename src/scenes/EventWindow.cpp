/*
 * Builds the common frame of an event window, a dimmed screen that starts switched off and a box
 * with title and story, and returns both for the caller to complete.
 */
#include "scenes/EventWindow.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "platform/ui/Image.h"

namespace EventWindow {
namespace {
constexpr Vector2 c_boxSize{900, 700};
}  // namespace

Window Make(UiBuilder& canvas, const std::string& name, const std::string& title,
            const std::string& story) {
    UiBuilder& screen = canvas.Panel(name);
    screen.Object().AddComponent<Image>().color = c_dimColor;
    screen.Object().AddComponent<CanvasGroup>();
    screen.Object().AddComponent<CanvasGroupShowUp>();
    screen.Object().SetActive(false);
    UiBuilder& box = screen.Panel("Box", UiAnchors::Center(c_boxSize));
    box.Object().AddComponent<Image>().color = c_boxColor;
    box.Label("Title", title, UiAnchors::Center({820, 120}, {0, 260}), 72);
    // Ends 10 above the box's middle, leaving the lower 360 for the caller's controls.
    box.Label("Story", story, UiAnchors::Center({820, 200}, {0, 110}), 40);
    return {screen.Object(), box};
}
}  // namespace EventWindow
