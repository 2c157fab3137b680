/*
 * Fills the text in Awake through the helper it shares with the start-time displayer.
 */
#include "shell/VersionToText.h"

#include "shell/VersionDisplayer.h"

void VersionToText::Awake() {
    VersionDisplayer::Show(*this, _text);
}
