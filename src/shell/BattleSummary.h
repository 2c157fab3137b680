// The end screen's account of the battle: on a win the level reached and the provinces taken;
// on a loss the province that was not taken and the provinces lost, or that the player's land
// held.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class BattleSummary final : public Component {
public:
    // Set in the scene.
    Ref<Text> _text;
    bool _won = false;

    // Called as the battle begins: the provinces the summary counts from and the name of the
    // province the battle is about (empty when unknown).
    void RememberStart(std::string battleProvince);
    // levelReached counts from 0, as stored.
    static std::string Describe(bool won, int levelReached, int provincesBefore, int provincesAfter,
                                const std::string& battleProvince);

private:
    // The win hands its provinces over as the screen shows: read them while it stays up.
    void Update() override;

    int _provincesAtStart = 0;
    std::string _battleProvince;
};
