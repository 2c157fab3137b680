#include "autoplay/BattleTactics.h"

#include <algorithm>

std::optional<BattleTactics::Move> BattleTactics::Choose(const std::vector<Base>& bases,
                                                         int playerFraction, double quietSeconds) {
    const std::vector<size_t> own = OwnByStrength(bases, playerFraction);
    if (own.empty()) return std::nullopt;
    const std::optional<size_t> target = Weakest(bases, playerFraction, bases[own.front()].screen);
    if (!target) return std::nullopt;
    if (auto move = Capture(bases, own, *target)) return move;
    if (quietSeconds < c_allInQuietSeconds) return std::nullopt;
    return AllIn(bases, playerFraction, own, *target);
}

// As few of the strongest bases as send more than the target holds plus the margin.
std::optional<BattleTactics::Move> BattleTactics::Capture(const std::vector<Base>& bases,
                                                          const std::vector<size_t>& own,
                                                          size_t target) {
    const int needed = bases[target].units + c_captureMargin;
    Move move{{}, target};
    int sent = 0;
    for (size_t source : own) {
        move.sources.push_back(source);
        sent += bases[source].units - 1;
        if (sent > needed) return move;
    }
    return std::nullopt;
}

// Bases stop making units at their cap but take in friendly units past it: the other bases
// gather on the strongest until it can strike, each joining again once it has made more. A lone
// base sends all it has at the target, wearing it down as fast as it makes units.
std::optional<BattleTactics::Move> BattleTactics::AllIn(const std::vector<Base>& bases,
                                                        int playerFraction,
                                                        const std::vector<size_t>& own,
                                                        size_t target) {
    const auto mates = std::ranges::count_if(
        bases, [&](const Base& b) { return b.reachable && b.fraction == playerFraction; });
    if (mates == 1) return Move{own, target, true};
    if (own.size() == 1) return std::nullopt;
    return Move{{own.begin() + 1, own.end()}, own.front(), true};
}

std::vector<size_t> BattleTactics::OwnByStrength(const std::vector<Base>& bases,
                                                 int playerFraction) {
    std::vector<size_t> own;
    for (size_t i = 0; i < bases.size(); ++i)
        if (bases[i].reachable && bases[i].fraction == playerFraction && bases[i].units > 1)
            own.push_back(i);
    std::stable_sort(own.begin(), own.end(),
                     [&](size_t a, size_t b) { return bases[a].units > bases[b].units; });
    return own;
}

// Of the weakest, the nearest to the strongest source: its units arrive first.
std::optional<size_t> BattleTactics::Weakest(const std::vector<Base>& bases, int playerFraction,
                                             Vector2 from) {
    std::optional<size_t> best;
    for (size_t i = 0; i < bases.size(); ++i) {
        if (!bases[i].reachable || bases[i].fraction == playerFraction) continue;
        if (!best || bases[i].units < bases[*best].units ||
            (bases[i].units == bases[*best].units &&
             (bases[i].screen - from).SqrMagnitude() < (bases[*best].screen - from).SqrMagnitude()))
            best = i;
    }
    return best;
}
