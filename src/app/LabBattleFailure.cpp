/*
 * Turns a failed battle into one line of text and back, and puts a wait status into words. Line
 * and Parse must keep the same words, order and marks.
 */
#include "app/LabBattleFailure.h"

#include <sstream>

#include <sys/wait.h>

namespace {
constexpr const char* c_prefix = "lab-failed:";
constexpr const char* c_reasonMark = ": ";
}  // namespace

std::string LabBattleFailure::Line() const {
    return std::string(c_prefix) + " level " + std::to_string(level) + " seed " +
           std::to_string(seed) + c_reasonMark + reason;
}

std::optional<LabBattleFailure> LabBattleFailure::Parse(std::string_view line) {
    // The prefix ends in a colon and Line puts a space after it, so a search from the start would
    // stop at index 10. Starting at 11 finds the mark before the reason.
    const size_t mark = line.find(c_reasonMark, std::string_view(c_prefix).size());
    if (mark == std::string_view::npos) return std::nullopt;
    std::istringstream in{std::string(line.substr(0, mark))};
    std::string prefix, levelWord, seedWord, rest;
    LabBattleFailure f;
    in >> prefix >> levelWord >> f.level >> seedWord >> f.seed;
    // The extra read has to fail: it catches a word too many between the seed and the mark.
    if (!in || (in >> rest) || prefix != c_prefix || levelWord != "level" || seedWord != "seed" ||
        f.level < 0)
        return std::nullopt;
    f.reason = std::string(line.substr(mark + std::string_view(c_reasonMark).size()));
    return f;
}

std::string LabBattleFailure::ProcessEnd(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "ended oddly";
}
