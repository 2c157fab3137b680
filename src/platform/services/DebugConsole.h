// The debug console: the game registers named commands with a help text and at most one
// argument (an int, a bool or the rest of the line); a typed line such as "money.add 500" runs
// one. What it prints stays for the window to show.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class DebugConsole {
public:
    void AddCommand(const std::string& name, const std::string& help, std::function<void()> run);
    void AddIntCommand(const std::string& name, const std::string& help,
                       std::function<void(int)> run);
    void AddBoolCommand(const std::string& name, const std::string& help,
                        std::function<void(bool)> run);
    void AddTextCommand(const std::string& name, const std::string& help,
                        std::function<void(const std::string&)> run);
    // A command whose text may be left out: it then gets the empty text.
    void AddOptionalTextCommand(const std::string& name, const std::string& help,
                                std::function<void(const std::string&)> run);
    // Commands bound to scene objects are removed with them; adding a name again replaces it.
    void RemoveCommand(const std::string& name);

    // Runs one line; false when the command is unknown, its argument is wrong, or it failed.
    // "help" lists the commands.
    bool Run(const std::string& line);

    // "name <argument> - help" for every command, in name order.
    std::vector<std::string> HelpLines() const;
    void Print(const std::string& line);
    const std::deque<std::string>& Output() const { return _output; }
    void ClearOutput() { _output.clear(); }

    struct OptionalText {
        std::function<void(const std::string&)> run;
    };

    // A command asks the window to hide the console line; the line takes the request once.
    void RequestClose() { _closeRequested = true; }
    bool TakeCloseRequest() { return std::exchange(_closeRequested, false); }

private:
    using Handler =
        std::variant<std::function<void()>, std::function<void(int)>, std::function<void(bool)>,
                     std::function<void(const std::string&)>, OptionalText>;
    struct Command {
        std::string help;
        Handler run;
    };

    void Add(const std::string& name, const std::string& help, Handler run);
    bool Fail(const std::string& message);

    std::map<std::string, Command> _commands;
    std::deque<std::string> _output;
    bool _closeRequested = false;
};
