/*
 * Turns a script's text into a list of commands, one per line, or into a single error that names
 * the file and line. Load reads the whole file and hands it to Parse, which looks the first word
 * up in Commands and lets a LineReader check the rest and fill in the command. The first bad line
 * ends the parse, and no partial script is returned.
 */
#include "app/Script.h"

#include <fstream>
#include <map>
#include <sstream>

#include "app/NumberText.h"
#include "app/ReferenceFrame.h"

namespace {
using Kind = ScriptCommand::Kind;

// usage is both the form of the command and the text quoted when its arguments do not fit.
struct Syntax {
    Kind kind;
    const char* usage;
};

// A new kind needs an entry here and a case in ReadArguments; without the case its arguments would
// be accepted unread.
const std::map<std::string, Syntax>& Commands() {
    static const std::map<std::string, Syntax> commands{
        {"wait", {Kind::Wait, "wait SECONDS"}},
        {"frames", {Kind::Frames, "frames N"}},
        {"press", {Kind::Press, "press X Y"}},
        {"release", {Kind::Release, "release X Y"}},
        {"tap", {Kind::Tap, "tap X Y"}},
        {"drag", {Kind::Drag, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"click", {Kind::Click, "click NAME"}},
        {"clickif", {Kind::ClickIf, "clickif NAME"}},
        {"waitfor", {Kind::WaitFor, "waitfor SECONDS NAME"}},
        {"key", {Kind::Key, "key NAME"}},
        {"type", {Kind::Type, "type TEXT"}},
        {"console", {Kind::Console, "console COMMAND"}},
        {"dump", {Kind::Dump, "dump FILE"}},
    };
    return commands;
}

std::string Trim(const std::string& text) {
    // The carriage return is in the set because Load reads in binary, where Windows line endings
    // leave it behind.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Reads the arguments of one command into `c`; returns what is wrong, or empty. The checks run
// in order and stop at the first problem.
class LineReader {
public:
    LineReader(ScriptCommand& c, const Syntax& syntax, std::string rest)
        : _c(c), _usage(syntax.usage), _rest(std::move(rest)), _words(Words(_rest)) {}

    std::string Read() {
        const bool ok = ReadArguments();
        return ok ? "" : _error;
    }

private:
    bool ReadArguments() {
        // Count or AtLeast stands first in its chain, because the readers after it index _words
        // without a check of their own. For drag, five words split into a point at 0, a point at 2
        // and the seconds at 4.
        switch (_c.kind) {
            case Kind::Wait:
                return Count(1) && Seconds(0, _c.seconds);
            case Kind::Frames:
                return Count(1) && FrameCount();
            case Kind::Press:
            case Kind::Release:
            case Kind::Tap:
                return Count(2) && Point(0, _c.from);
            case Kind::Drag:
                return Count(5) && Point(0, _c.from) && Point(2, _c.to) && Seconds(4, _c.seconds);
            case Kind::WaitFor:
                return AtLeast(2) && Seconds(0, _c.seconds) && TextAfterFirstWord();
            case Kind::Key:
                return Count(1) && KeyName();
            case Kind::Click:
            case Kind::ClickIf:
            case Kind::Type:
            case Kind::Console:
            case Kind::Dump:
                return Text();
        }
        return true;
    }

    bool Count(size_t n) { return _words.size() == n || Fail("expected \"" + _usage + "\""); }
    bool AtLeast(size_t n) { return _words.size() >= n || Fail("expected \"" + _usage + "\""); }
    bool Seconds(size_t at, double& out) {
        const auto s = NumberText::Seconds(_words[at]);
        if (!s)
            return Fail("\"" + _words[at] + "\" is not a number of seconds " +
                        NumberText::SecondsRange());
        out = *s;
        return true;
    }
    bool FrameCount() {
        const auto n = NumberText::Frames(_words[0]);
        if (!n)
            return Fail("\"" + _words[0] + "\" is not a number of frames " +
                        NumberText::FramesRange());
        _c.frames = *n;
        return true;
    }
    bool Point(size_t at, Vector2& out) {
        const std::string text = _words[at] + " " + _words[at + 1];
        const auto x = NumberText::Double(_words[at]), y = NumberText::Double(_words[at + 1]);
        if (!x || !y) return Fail("\"" + text + "\" is not a point");
        // Both edges are included: x 1080 and y 1920 pass.
        if (*x < 0 || *x > ReferenceFrame::c_width || *y < 0 || *y > ReferenceFrame::c_height)
            return Fail("point " + text + " is outside the 1080x1920 screen");
        out = {float(*x), float(*y)};
        return true;
    }
    bool KeyName() {
        _c.key = KeyCodeFromName(_words[0]);
        return _c.key != KeyCode::None || Fail("unknown key \"" + _words[0] + "\"");
    }
    bool Text() {
        if (_rest.empty()) return Fail("expected \"" + _usage + "\"");
        // Taken from _rest and not from _words, so spaces inside the text stay as typed.
        _c.text = _rest;
        return true;
    }
    // A name may hold spaces: everything after the first word.
    bool TextAfterFirstWord() {
        // _rest is trimmed, so the first word is found at its start: "2.5 Play Again" leaves "
        // Play Again", which Trim makes "Play Again".
        const std::string afterFirst = _rest.substr(_rest.find(_words[0]) + _words[0].size());
        _c.text = Trim(afterFirst);
        return true;
    }
    // Returns false so that a check can end with it and stop the chain.
    bool Fail(std::string message) {
        _error = std::move(message);
        return false;
    }

    ScriptCommand& _c;
    std::string _usage;
    // Must stay declared before _words, which is built from it: members are initialised in the
    // order of declaration.
    std::string _rest;
    std::vector<std::string> _words;
    std::string _error;
};
}  // namespace

std::optional<Script> Script::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot read the script";
        return {};
    }
    std::ostringstream text;
    // An empty file gives empty text here and so a script with no commands, not an error.
    text << in.rdbuf();
    return Parse(text.str(), path.string(), error);
}

std::optional<Script> Script::Parse(const std::string& text, const std::string& file,
                                    std::string& error) {
    Script script;
    script.file = file;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank lines and comments are skipped, so errors name the line as an
        // editor shows it.
        ++lineNumber;
        const std::string line = Trim(raw);
        // A # starts a comment just at the front of a line; further on it belongs to the
        // arguments.
        if (line.empty() || line.front() == '#') continue;
        const auto space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        const auto syntax = Commands().find(word);
        const auto fail = [&](const std::string& what) {
            error = file + ":" + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        if (syntax == Commands().end()) return fail("unknown command \"" + word + "\"");
        ScriptCommand command;
        command.kind = syntax->second.kind;
        command.line = lineNumber;
        // substr would throw with npos, which is what space holds for a command without arguments.
        const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space));
        if (std::string what = LineReader(command, syntax->second, rest).Read(); !what.empty())
            return fail(what);
        script.commands.push_back(std::move(command));
    }
    return script;
}
