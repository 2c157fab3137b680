#include "shell/EscapeCloser.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/PopUpsManager.h"
#include "worldmap/model/GameStateManager.h"

namespace {
// The drawing order of the canvas a button sits in: higher draws above.
int CanvasOrder(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const Canvas* canvas = at->GetComponent<Canvas>()) return canvas->sortingOrder;
    return 0;
}
}  // namespace

Button* EscapeCloser::TopCloseButton() const {
    Button* top = nullptr;
    int topOrder = 0;
    // Among equal canvases the later made draws above, so the last one found wins a tie.
    for (Button* button : GetObject().GetScene().FindObjectsOfType<Button>()) {
        const SceneObject& object = button->GetObject();
        if (std::ranges::find(_closeButtons, object.Name()) == _closeButtons.end()) continue;
        if (!button->IsInteractable()) continue;
        const int order = CanvasOrder(object);
        if (!top || order >= topOrder) {
            top = button;
            topOrder = order;
        }
    }
    return top;
}

Button* EscapeCloser::SettingsButton() const {
    if (!_openSettings || !_openSettings->GetObject().ActiveInHierarchy() ||
        !_openSettings->IsInteractable())
        return nullptr;
    // In a battle the map is not what the player looks at.
    if (GameStateManager::CurrentGameState() == GameState::Province) return nullptr;
    if (PopUpsManager::_intstance && PopUpsManager::_intstance->CurrentPopUp()) return nullptr;
    return _openSettings.Get();
}

void EscapeCloser::Update() {
    if (!GetInput().GetKeyDown(KeyCode::Escape)) return;
    if (Button* button = TopCloseButton())
        button->onClick.Invoke();
    else if (Button* settings = SettingsButton())
        settings->onClick.Invoke();
}
