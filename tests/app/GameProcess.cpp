/*
 * Starts the game as a child process and hands back its exit status and everything it printed.
 * Each object owns one temporary folder, which holds the data folder, the output and a test's own
 * files, and which goes away with the object. Runs of one object therefore share saved data, while
 * each run overwrites the output file of the one before.
 */
#include "app/GameProcess.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

GameProcess::GameProcess() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "borderfall-run-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    _dir = ::mkdtemp(pattern.data());
    _dataDir = _dir / "data";
}

GameProcess::~GameProcess() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
}

GameRun GameProcess::Run(std::vector<std::string> args) const {
    // The data folder goes first, so a test's last flag can still lack its value.
    args.insert(args.begin(), {BF_BINARY, "--data-dir", _dataDir.string()});
    std::vector<char*> argv;
    // The pointers lead into `args`, which must stay unchanged until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Both streams go to one file: the game's messages are read in the order it wrote them.
    const std::string outputFile = (_dir / "output.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // This must follow the opening of stream 1, or errors would go to the parent's output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        ::waitpid(pid, &wstatus, 0);
        // A game killed by a signal keeps status -1.
        if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(outputFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

std::filesystem::path GameProcess::WriteFile(const std::string& name,
                                             const std::string& text) const {
    const auto path = File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string GameProcess::FirstRunLines(const std::string& typed) {
    return "waitfor 10 AcceptTerms\n"
           "click AcceptTerms\n"
           "waitfor 10 AcceptConsent\n"
           "click AcceptConsent\n"
           "waitfor 10 Search\n"
           "click Search\n"
           "type " +
           typed +
           "\n"
           "wait 0.5\n"
           "click Country France\n"
           "wait 1\n"
           "click StartButton\n";
}

nlohmann::json GameProcess::ReadJson(const std::string& name) const {
    std::ifstream in(File(name));
    // A missing or broken file gives a discarded value, not an exception.
    return nlohmann::json::parse(in, nullptr, false);
}
