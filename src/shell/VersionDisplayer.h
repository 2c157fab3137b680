// Shows the application's version ("v1.4.2") when the scene starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class VersionDisplayer final : public Component {
public:
    // Set in the scene; the text on the same object when left unset.
    Ref<Text> _text;

    // Writes "v" and the version into `text`, or into the object's own text when `text` is unset.
    static void Show(Component& owner, Ref<Text>& text);

private:
    void Start() override { Show(*this, _text); }
};
