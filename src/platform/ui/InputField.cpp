/*
 * Edits a UTF-8 string while the box has focus. Each frame Update first looks for reasons to end
 * the edit, then applies typed text, Backspace and Return in that order. Typing and deleting both
 * go through SetText, which stores the text, refreshes the display and reports the change.
 */
#include "platform/ui/InputField.h"

#include "platform/input/Input.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"

namespace {
// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts characters: a two-byte letter counts once.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CharacterCount(const std::string& utf8) {
    size_t n = 0;
    for (char c : utf8) n += !IsContinuationByte(c);
    return n;
}
}  // namespace

bool InputField::IsSelfOrBelow(const SceneObject* hit) const {
    // A hit on a child, such as the shown text, counts as inside the box; a null hit counts as
    // outside.
    for (const SceneObject* o = hit; o; o = o->Parent())
        if (o == &GetObject()) return true;
    return false;
}

void InputField::SetText(const std::string& text) {
    // Equal text reports nothing, for instance when the limit let no typed character in.
    if (text == _text) return;
    SetTextWithoutNotify(text);
    onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = text;
    ShowText();
}

void InputField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) _focused = true;
}

void InputField::EndEdit() {
    if (!_focused) return;
    // Cleared before the listeners run, so a listener that calls EndEdit again does not cause a
    // second report.
    _focused = false;
    onEndEdit.Invoke(_text);
}

void InputField::Type(const std::string& utf8) {
    std::string text = _text;
    // Whole characters only, so the limit never cuts one in half.
    for (size_t i = 0; i < utf8.size();) {
        size_t end = i + 1;
        while (end < utf8.size() && IsContinuationByte(utf8[end])) ++end;
        // Counts the old text plus what this call has added: with a limit of 5 and 4 characters
        // present, typing "abc" adds only "a".
        if (characterLimit > 0 && CharacterCount(text) >= size_t(characterLimit)) break;
        text.append(utf8, i, end - i);
        i = end;
    }
    SetText(text);
}

void InputField::Backspace() {
    if (_text.empty()) return;
    // Goes back from the last byte to the first byte of its character, so a multi-byte character
    // is removed whole.
    size_t cut = _text.size() - 1;
    while (cut > 0 && IsContinuationByte(_text[cut])) --cut;
    SetText(_text.substr(0, cut));
}

void InputField::OnPointerClick(const PointerEventData&) {
    Focus();
}

void InputField::Update() {
    if (!_focused) return;
    const Input& input = GetInput();
    if (!IsInteractable()) return EndEdit();
    // A press anywhere else ends the edit, as leaving the box does on a phone.
    if (input.GetMouseButtonDown(0)) {
        const Vector3 p = input.MousePosition();
        if (!IsSelfOrBelow(UiRaycaster::Topmost(GetEngine(), p.XY()))) return EndEdit();
    }
    if (!input.InputString().empty()) Type(input.InputString());
    if (input.GetKeyDown(KeyCode::Backspace)) Backspace();
    // Comes last, so characters typed in the same frame are part of the text reported.
    if (input.GetKeyDown(KeyCode::Return)) EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // A box disabled in mid-edit still reports onEndEdit.
    EndEdit();
}

void InputField::ShowText() {
    if (Text* shown = textComponent.Get()) shown->SetText(_text);
    if (Text* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}
