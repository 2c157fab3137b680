/*
 * Formats what it is handed as text lines on one output stream, each opening with "autoplay: " and
 * flushed at its end. The methods for battles, captures, map events and strikes also raise running
 * counters, which Summary prints, so it has to come last for the totals to be complete. Settings
 * and Note write their line and count nothing.
 */
#include "autoplay/AutoplayReport.h"

#include <iomanip>
#include <ostream>

// The win or loss is counted before anything is printed, since Battles() is their sum and numbers
// the line: the first battle reads "battle 1".
void AutoplayReport::BattleEnded(const Battle& battle) {
    (battle.won ? _wins : _losses)++;
    _out << "autoplay: battle " << Battles() << ": level " << battle.level << ", "
         << (battle.won ? "won" : "lost") << ", provinces " << battle.provincesBefore << " -> "
         << battle.provincesAtEnd << ", " << battle.provincesAfterTurn
         << " after the AI turn, money " << battle.moneyBefore << " -> " << battle.money;
    if (!battle.reward.empty()) _out << ", reward " << battle.reward;
    if (!battle.watchedAgain.empty()) _out << ", " << battle.watchedAgain;
    if (battle.allIn) _out << ", went all in";
    for (size_t i = 0; i < battle.bought.size(); ++i)
        _out << (i == 0 ? ", bought " : " and ") << battle.bought[i];
    for (size_t i = 0; i < battle.newSkins.size(); ++i)
        _out << (i == 0 ? ", new skins " : ", ") << battle.newSkins[i];
    // The map iterates in key order, so clips are listed alphabetically by kind, not in the order
    // heard.
    for (auto it = battle.sounds.begin(); it != battle.sounds.end(); ++it)
        _out << (it == battle.sounds.begin() ? ", heard " : ", ") << it->first << " " << it->second;
    for (size_t i = 0; i < battle.tutorials.size(); ++i)
        _out << (i == 0 ? ", followed the tutorials " : ", ") << battle.tutorials[i];
    if (!battle.replay.empty()) _out << ", replay " << battle.replay;
    // Tests presence, not value: a share of 0 still prints "0.0%", and 0.256 prints "25.6%".
    if (battle.zombieShare)
        _out << ", zombies " << std::fixed << std::setprecision(1) << *battle.zombieShare * 100
             << std::defaultfloat << "% of the world";
    _out << std::endl;
}

// Leaves wins and losses alone, so a capture doesn't shift the numbering of later battles.
void AutoplayReport::ProvinceTaken(int level, size_t provinces, int money) {
    ++_captures;
    _out << "autoplay: province taken without a battle: level " << level << ", provinces "
         << provinces << ", money " << money << std::endl;
}

void AutoplayReport::MapEvent(int level, const std::string& event, const std::string& answer) {
    ++_events;
    _out << "autoplay: map event at level " << level << ": " << event << ", " << answer
         << std::endl;
}

void AutoplayReport::Settings(int level, const std::string& what) {
    _out << "autoplay: settings at level " << level << ": " << what << std::endl;
}

void AutoplayReport::Strike(int level, const std::string& target) {
    ++_strikes;
    _out << "autoplay: nuclear strike at level " << level << " on " << target << std::endl;
}

void AutoplayReport::Summary(const Totals& totals) {
    // A wall time of zero gives speed 0 instead of a division by zero.
    const double speed = totals.wallSeconds > 0 ? totals.gameSeconds / totals.wallSeconds : 0;
    // The precision changes per figure: 600 game seconds in 20 wall seconds print as "600.0 s",
    // "20.00 s" and "30x".
    _out << "autoplay: " << Battles() << " battles, " << _wins << " won, " << _losses << " lost, "
         << _captures << " provinces taken without a battle, " << _events << " map events, "
         << _strikes << " nuclear strikes; level " << totals.level << ", provinces "
         << totals.provinces << ", money " << totals.money << "; " << std::fixed
         << std::setprecision(1) << totals.gameSeconds << " s game time in " << std::setprecision(2)
         << totals.wallSeconds << " s wall time (" << std::setprecision(0) << speed
         << "x real time)" << std::defaultfloat << std::endl;
}

void AutoplayReport::Note(const std::string& text) {
    _out << "autoplay: " << text << std::endl;
}
