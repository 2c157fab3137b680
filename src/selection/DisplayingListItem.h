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

    int Index = 0;
    std::string Name;
    Event<DisplayingListItem&> ItemSelected;

    void Create(const std::string& name, SpritePtr sprite, int index);
    void Check();
    void Uncheck();

private:
    void Awake() override;
};
