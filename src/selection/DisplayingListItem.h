// One row of the country list: the country's flag and name, and the check mark shown while it
// is the selected row. A tap on it raises ItemSelected with the row itself.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Button;
class Image;
class SceneObject;
class Text;

class DisplayingListItem final : public Component {
public:
    // Set by the row template.
    Ref<Text> _text;
    Ref<Image> _image;
    Ref<SceneObject> _checkMark;
    Ref<Button> _button;
    Ref<Text> _note;  // the second line under the name, hidden when empty

    int Index = 0;
    std::string Name;
    Event<DisplayingListItem&> ItemSelected;

    void Create(const std::string& name, SpritePtr sprite, int index);
    // Writes the second line, or hides it for an empty text; the name keeps to the upper half
    // of the row while the line shows.
    void ShowNote(const std::string& note);
    void Check();
    void Uncheck();

private:
    void Awake() override;
};
