// What the battle asks of the campaign that hosts it, each at its moment: when a battle starts,
// the campaign's routines stop and the kings' balls hide; after a win, the battle area goes to
// the player; the debug key plays a world turn. The battle names no campaign class: the scene
// binds the campaign to this.
#pragma once

class Region;

class IBattleOutcome {
public:
    virtual ~IBattleOutcome() = default;

    virtual void StopCampaignRoutines() = 0;
    virtual void HideKingBalls() = 0;
    // Hands the won battle area over to the player.
    virtual void TakeBattleArea(Region& area) = 0;
    virtual void RunWorldTurn() = 0;
};
