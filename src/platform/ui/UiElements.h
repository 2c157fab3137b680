// The list of the UI elements a player can see, for the headless runner's dump and its
// "click NAME": every visible object with a graphic or a widget, in draw order.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Rect.h"

class Engine;
class SceneObject;

struct UiElementInfo {
    std::string name;
    std::string kind;  // "Button", "Toggle", "Slider", "InputField", "ScrollRect", "Text", "Image"
    Rect screenRect;   // screen pixels
    bool interactable;
    SceneObject* object;

    // Plain text of its label (its own Text, else the first Text below it), read when asked: the
    // bot lists the screen every frame it acts and reads few labels.
    std::string Label() const;
};

class UiElements {
public:
    static std::vector<UiElementInfo> List(Engine& engine);
    // The topmost visible element with this object name, or null.
    static const UiElementInfo* Find(const std::vector<UiElementInfo>& list,
                                     const std::string& name);
};
