// The window's one-line debug console: the backquote key opens and closes it, typed text goes
// into the line instead of the game, Backspace erases one character, Return runs the line.
#pragma once

#include <string>
#include <string_view>

class DebugConsole;

class ConsoleLine {
public:
    bool IsOpen() const { return _open; }
    void Toggle();
    void Type(std::string_view utf8);
    void Erase();  // the last character, whole UTF-8 sequence
    // Runs the line through the console and empties it; a blank line runs nothing. A command
    // that asked the console to close hides the line.
    void Submit(DebugConsole& console);
    const std::string& Text() const { return _text; }

private:
    bool _open = false;
    std::string _text;
};
