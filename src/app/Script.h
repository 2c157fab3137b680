// A headless run's script: one command a line, blank lines and '#' comments ignored. The whole
// file is checked when it is read, so a bad line stops the run before anything happens.
//   wait S | frames N | press X Y | release X Y | tap X Y | drag X1 Y1 X2 Y2 S | click NAME
//   clickif NAME | waitfor S NAME | key NAME | type TEXT | console CMD | dump FILE
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

struct ScriptCommand {
    enum class Kind {
        Wait,
        Frames,
        Press,
        Release,
        Tap,
        Drag,
        Click,
        ClickIf,
        WaitFor,
        Key,
        Type,
        Console,
        Dump
    };

    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;  // wait, drag, waitfor (the longest wait)
    int64_t frames = 0;  // frames
    Vector2 from, to;    // reference-frame points: press, release, tap (from), drag (both)
    KeyCode key = KeyCode::None;
    std::string text;  // click(if) NAME, waitfor NAME, type TEXT, console CMD, dump FILE
};

struct Script {
    std::string file;  // as given, for messages
    std::vector<ScriptCommand> commands;

    // Nothing and `error` set to "FILE:LINE: what is wrong" (or "FILE: ..." when unreadable).
    static std::optional<Script> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<Script> Parse(const std::string& text, const std::string& file,
                                       std::string& error);
};
