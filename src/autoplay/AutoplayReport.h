// The autoplay bot's account of a run: one line per battle (and per province taken without a
// battle) as it ends, one per map event answered and per nuclear strike, and the totals at the
// end of the run.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

class AutoplayReport {
public:
    struct Battle {
        int level = 0;  // the level the battle was fought at
        bool won = false;
        // The player's provinces as it began, as it ended and after the AI countries' turn.
        size_t provincesBefore = 0, provincesAtEnd = 0, provincesAfterTurn = 0;
        // The money as the battle began and after the visit of the map that followed it.
        int moneyBefore = 0, money = 0;
        // How the win's reward was taken ("plain", "by ad"); empty after a loss.
        std::string reward;
        // How the battle was watched again from its end screen ("watched again at 4x"); empty
        // when it was not.
        std::string watchedAgain;
        // What was bought on that visit ("Production 2", "power 1 on France 3").
        std::vector<std::string> bought;
        // The hats and faces the player came to own since the previous line.
        std::vector<std::string> newSkins;
        // The zombies' share of the world after the AI turn, once the outbreak runs.
        std::optional<float> zombieShare;
        // The clips heard from the battle's start to the line, by kind ("capture", "attack" for
        // every take "attack-N"); empty in a run without sound.
        std::map<std::string, int> sounds;
        // Whether the bot went all in after a quiet spell of the battle.
        bool allIn = false;
        // The tutorials whose steps the bot followed in the battle and the visit after it.
        std::vector<std::string> tutorials;
        // The battle's replay file, under the data folder ("replays/battle-000003.json").
        std::string replay;
    };
    struct Totals {
        int level = 0;
        size_t provinces = 0;
        int money = 0;
        double gameSeconds = 0, wallSeconds = 0;
    };

    explicit AutoplayReport(std::ostream& out) : _out(out) {}

    void BattleEnded(const Battle& battle);
    void ProvinceTaken(int level, size_t provinces, int money);
    // A map event answered ("yes by money", "no", ...) and a nuclear strike fired.
    void MapEvent(int level, const std::string& event, const std::string& answer);
    void Strike(int level, const std::string& target);
    // A look into the settings and what was switched there.
    void Settings(int level, const std::string& what);
    void Summary(const Totals& totals);
    void Note(const std::string& text);

    int Battles() const { return _wins + _losses; }

private:
    std::ostream& _out;
    int _wins = 0, _losses = 0, _captures = 0, _events = 0, _strikes = 0;
};
