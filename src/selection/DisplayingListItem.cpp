#include "selection/DisplayingListItem.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The row is a button so that drags and the wheel on it still scroll the list.
void DisplayingListItem::Awake() {
    if (_button)
        _button->onClick.AddListener([self = Ref<DisplayingListItem>(this)] {
            if (self) self->ItemSelected.Invoke(*self);
        });
    Uncheck();
}

void DisplayingListItem::Create(const std::string& name, SpritePtr sprite, int index) {
    Name = name;
    Index = index;
    // Named after its country, so a script or a state dump finds the row.
    GetObject().SetName("Country " + name);
    if (_text) _text->SetText(name);
    if (_image) _image->sprite = std::move(sprite);
}

void DisplayingListItem::ShowNote(const std::string& note) {
    if (!_note) return;
    _note->SetText(note);
    _note->GetObject().SetActive(!note.empty());
    if (_text && !note.empty()) _text->alignment = TextAnchor::UpperLeft;
}

void DisplayingListItem::Check() {
    if (_checkMark) _checkMark->SetActive(true);
}

void DisplayingListItem::Uncheck() {
    if (_checkMark) _checkMark->SetActive(false);
}
