// Escape, as on the desktop: it presses the close button of the window on top. A window whose
// every answer is a choice (an enemy's attack, the end of a battle) has no close button here and
// stays. With no window up on the map itself, Escape opens the settings.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;

class EscapeCloser final : public Component {
public:
    // Set in the scene: the names of the buttons that close a window without a choice.
    std::vector<std::string> _closeButtons;
    Ref<Button> _openSettings;

    // The close button of the window on top among those on screen, or null.
    Button* TopCloseButton() const;

private:
    // The settings' button while the map is shown, outside a battle and with no pop-up over it,
    // or null.
    Button* SettingsButton() const;
    void Update() override;
};
