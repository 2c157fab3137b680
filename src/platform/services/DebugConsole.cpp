/*
 * Turns a typed line into a call of a registered command. The Add functions store each callback in
 * one map, where the type held by the Handler variant records which argument the command takes.
 * Run splits the line into name and argument, and std::visit then picks the Call overload for that
 * type, which parses the argument and either runs the callback or returns the problem. Everything
 * the player sees, from the echoed line to failures, goes through Print into one bounded output.
 */
#include "platform/services/DebugConsole.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "platform/core/GameError.h"
#include "platform/core/Log.h"

namespace {
constexpr size_t kMaxOutputLines = 500;

// In blank text the forward search stops at the end and the backward one at the start, so begin <
// end fails and the reversed range is never built. The unsigned char parameter matters:
// std::isspace is undefined for negative values.
std::string Trim(const std::string& text) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto begin = std::find_if(text.begin(), text.end(), notSpace);
    const auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::optional<int> ParseInt(const std::string& text) {
    // std::from_chars takes a minus but no plus, so a leading plus is skipped here. It must be
    // followed by a digit: "+5" gives 5, while "+-5" is refused instead of read as -5.
    const bool plus = text.size() > 1 && text[0] == '+' && std::isdigit((unsigned char)text[1]);
    const char* first = text.data() + (plus ? 1 : 0);
    const char* last = text.data() + text.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text has to be the number: "12x" stops early and is refused, and a value too large
    // for int comes back as an error.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (text == "true" || text == "1" || text == "on" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "off" || text == "no") return false;
    return std::nullopt;
}

// How each kind of command takes its argument: the problem with it, or nothing once it ran.
std::optional<std::string> Call(const std::function<void()>& run, const std::string& argument) {
    if (!argument.empty()) return "takes no argument";
    run();
    return std::nullopt;
}
std::optional<std::string> Call(const std::function<void(int)>& run, const std::string& argument) {
    const auto value = ParseInt(argument);
    if (!value) return "needs a whole number";
    run(*value);
    return std::nullopt;
}
std::optional<std::string> Call(const std::function<void(bool)>& run, const std::string& argument) {
    const auto value = ParseBool(argument);
    if (!value) return "needs true or false";
    run(*value);
    return std::nullopt;
}
std::optional<std::string> Call(const std::function<void(const std::string&)>& run,
                                const std::string& argument) {
    // Run has already trimmed the argument, so one of blanks only counts as missing too.
    if (argument.empty()) return "needs a text";
    run(argument);
    return std::nullopt;
}

// OptionalText wraps the same function type as the overload above; the wrapper is what lets the
// variant and this overload tell the two apart.
std::optional<std::string> Call(const DebugConsole::OptionalText& command,
                                const std::string& argument) {
    command.run(argument);
    return std::nullopt;
}

const char* ArgumentName(size_t handlerIndex) {
    // Indexed by the Handler variant's alternatives, so the order must match theirs: index 1 is
    // the int callback and gives " <int>". A new alternative needs an entry here, or the lookup
    // runs past the array.
    constexpr const char* kNames[] = {"", " <int>", " <bool>", " <text>", " [text]"};
    return kNames[handlerIndex];
}
}  // namespace

void DebugConsole::AddCommand(const std::string& name, const std::string& help,
                              std::function<void()> run) {
    Add(name, help, std::move(run));
}
void DebugConsole::AddIntCommand(const std::string& name, const std::string& help,
                                 std::function<void(int)> run) {
    Add(name, help, std::move(run));
}
void DebugConsole::AddBoolCommand(const std::string& name, const std::string& help,
                                  std::function<void(bool)> run) {
    Add(name, help, std::move(run));
}
void DebugConsole::AddTextCommand(const std::string& name, const std::string& help,
                                  std::function<void(const std::string&)> run) {
    Add(name, help, std::move(run));
}

void DebugConsole::AddOptionalTextCommand(const std::string& name, const std::string& help,
                                          std::function<void(const std::string&)> run) {
    Add(name, help, OptionalText{std::move(run)});
}

void DebugConsole::Add(const std::string& name, const std::string& help, Handler run) {
    // Run ends the name at the first blank and answers a bare "help" itself, so a command with
    // such a name could not be reached as registered.
    const bool valid =
        !name.empty() && name != "help" &&
        std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    if (!valid) {
        Log::Error("Console command name \"" + name + "\" is not valid");
        return;
    }
    _commands[name] = Command{help, std::move(run)};
}

void DebugConsole::RemoveCommand(const std::string& name) {
    _commands.erase(name);
}

bool DebugConsole::Run(const std::string& line) {
    const std::string text = Trim(line);
    // A blank line counts as success and is not echoed.
    if (text.empty()) return true;
    Print("> " + text);
    // Without a blank, find_first_of gives npos; capped to the length, it makes the substr below
    // yield an empty argument instead of throwing.
    const size_t split = std::min(text.find_first_of(" \t"), text.size());
    const std::string name = text.substr(0, split);
    const std::string argument = Trim(text.substr(split));
    // "help" with an argument falls through to the lookup and fails as unknown, since Add refuses
    // that name.
    if (name == "help" && argument.empty()) {
        for (const auto& help : HelpLines()) Print(help);
        return true;
    }
    const auto it = _commands.find(name);
    if (it == _commands.end())
        return Fail("Unknown command \"" + name + "\"; \"help\" lists the commands");
    // A copy: the command may remove or replace itself.
    const Handler run = it->second.run;
    try {
        const auto problem = std::visit([&](const auto& f) { return Call(f, argument); }, run);
        // The problem texts have no subject; the name in front completes them, as in "money.add
        // needs a whole number".
        if (problem) return Fail(name + " " + *problem);
    } catch (const GameError& e) {
        // Only a GameError becomes a failed command; other exceptions pass on to the caller of
        // Run.
        Log::Error(e.what());
        return Fail(name + " failed: " + e.what());
    }
    return true;
}

std::vector<std::string> DebugConsole::HelpLines() const {
    std::vector<std::string> lines;
    for (const auto& [name, command] : _commands)
        lines.push_back(name + ArgumentName(command.run.index()) + " - " + command.help);
    return lines;
}

void DebugConsole::Print(const std::string& line) {
    _output.push_back(line);
    // Each call adds one line, so dropping one is enough to hold the limit.
    if (_output.size() > kMaxOutputLines) _output.pop_front();
}

bool DebugConsole::Fail(const std::string& message) {
    Print(message);
    return false;
}
