// The end screen's account of the battle: on a win the level reached and the provinces taken;
// on a loss the provinces lost, or that the player's land held.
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

    // Called as the battle begins: the provinces the summary counts from.
    void RememberStart();
    // levelReached counts from 0, as stored.
    static std::string Describe(bool won, int levelReached, int provincesBefore,
                                int provincesAfter);

private:
    // The win hands its provinces over as the screen shows: read them while it stays up.
    void Update() override;

    int _provincesAtStart = 0;
};
