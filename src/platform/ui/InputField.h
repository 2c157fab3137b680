// A one-line text box: a click focuses it, typed text and Backspace edit it while focused,
// Return (or a press elsewhere) ends the edit. Shows the placeholder while empty.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

class Text;

class InputField final : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;  // shows the text
    Ref<Text> placeholder;    // shown while the text is empty
    int characterLimit = 0;   // 0 = no limit; counted in characters, not bytes

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);  // reports a change
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();  // unfocuses and reports onEndEdit

    // What typing does, also for code and tests that type without a keyboard.
    void Type(const std::string& utf8);
    void Backspace();

    void OnPointerClick(const PointerEventData&) override;

private:
    void Update() override;
    void OnDisable() override;
    void ShowText();
    bool IsSelfOrBelow(const SceneObject* hit) const;

    std::string _text;
    bool _focused = false;
};
