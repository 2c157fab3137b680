/*
 * Edits the typed line as raw UTF-8 bytes and hands it to the debug console when it is submitted.
 */
#include "frontend/ConsoleLine.h"

#include "platform/services/DebugConsole.h"

void ConsoleLine::Toggle() {
    _open = !_open;
}

void ConsoleLine::Type(std::string_view utf8) {
    _text += utf8;
}

void ConsoleLine::Erase() {
    // Continuation bytes of UTF-8 are 10xxxxxx; drop them with their lead byte.
    while (!_text.empty() && (static_cast<unsigned char>(_text.back()) & 0xC0) == 0x80)
        _text.pop_back();
    if (!_text.empty()) _text.pop_back();
}

void ConsoleLine::Submit(DebugConsole& console) {
    const std::string line = std::move(_text);
    // A moved-from string has unspecified contents, so it is emptied explicitly before the line
    // runs.
    _text.clear();
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    console.Print("> " + line);
    console.Run(line);
    if (console.TakeCloseRequest()) _open = false;
}
