// Escape, as on the desktop: it presses the close button of the window on top. A window whose
// every answer is a choice (an enemy's attack, the end of a battle) has no close button here and
// stays. The map has no settings window, so with no window up Escape does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class Button;

class EscapeCloser final : public Component {
public:
    // Set in the scene: the names of the buttons that close a window without a choice.
    std::vector<std::string> _closeButtons;

    // The close button of the window on top among those on screen, or null.
    Button* TopCloseButton() const;

private:
    void Update() override;
};
