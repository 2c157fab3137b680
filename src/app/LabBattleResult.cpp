/*
 * Writes a battle's outcome as one line of labelled numbers and reads it back. Line and Parse must
 * keep the same words in the same order, since Parse takes them by position and then checks the
 * labels.
 */
#include "app/LabBattleResult.h"

#include <sstream>

namespace {
constexpr const char* c_prefix = "lab-battle:";
}

std::string LabBattleResult::Line() const {
    std::ostringstream out;
    out << c_prefix << " level " << level << " seed " << seed << " won " << (won ? 1 : 0)
        << " seconds " << seconds << " produced " << produced << " lost " << lost << " timeout "
        << (timedOut ? 1 : 0);
    return out.str();
}

std::optional<LabBattleResult> LabBattleResult::Parse(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string prefix, levelWord, seedWord, wonWord, secondsWord, producedWord, lostWord,
        timeoutWord;
    LabBattleResult r;
    // Read as numbers, so that a 2 can be refused instead of taken as true.
    int won = -1, timedOut = -1;
    in >> prefix >> levelWord >> r.level >> seedWord >> r.seed >> wonWord >> won >> secondsWord >>
        r.seconds >> producedWord >> r.produced >> lostWord >> r.lost >> timeoutWord >> timedOut;
    std::string rest;
    // The stream is tested first, because the read of rest is meant to fail and would spoil that
    // test. Won and timed out together are refused, as a timeout is a draw.
    if (!in || (in >> rest) || prefix != c_prefix || levelWord != "level" || seedWord != "seed" ||
        wonWord != "won" || secondsWord != "seconds" || producedWord != "produced" ||
        lostWord != "lost" || timeoutWord != "timeout" || (won != 0 && won != 1) ||
        (timedOut != 0 && timedOut != 1) || (won == 1 && timedOut == 1) || r.level < 0 ||
        r.seconds < 0 || r.produced < 0 || r.lost < 0)
        return std::nullopt;
    r.won = won == 1;
    r.timedOut = timedOut == 1;
    return r;
}
