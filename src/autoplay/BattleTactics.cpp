#include "autoplay/BattleTactics.h"

#include <algorithm>

std::optional<BattleTactics::Move> BattleTactics::Choose(const std::vector<Base>& bases,
                                                         int playerFraction) {
    const std::vector<size_t> own = OwnByStrength(bases, playerFraction);
    if (own.empty()) return std::nullopt;
    const std::optional<size_t> target = Weakest(bases, playerFraction, bases[own.front()].screen);
    if (!target) return std::nullopt;
    const int needed = bases[*target].units + c_captureMargin;
    Move move{{}, *target};
    int sent = 0;
    for (size_t source : own) {
        move.sources.push_back(source);
        sent += bases[source].units - 1;
        if (sent > needed) return move;
    }
    return std::nullopt;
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
