// The nuke tutorial: on its level, at every start of the map (it never counts as passed), it asks
// for the nuke button, then points at an enemy province to strike, and once the strike is made
// (or a battle starts) it gives the map its menus back.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "tutorials/TutorialComp.h"

class Button;
class NukeSystem;
namespace Tamber::Balance {
class GameManager;
}

class TutorialNukeWar final : public TutorialComp {
public:
    static constexpr const char* c_event = "tutorial_nuke_use";

    // Set in the scene.
    Ref<SceneObject> _upperMenu;
    Ref<SceneObject> _buttonSkin;
    Ref<SceneObject> _buttonShop;
    Ref<Button> _nukeButton;
    Ref<NukeSystem> _nukeSystem;

    // The listeners go with the tutorial, however its scene ends.
    ~TutorialNukeWar() override;

    void Activate() override;
    void FirstState();
    void SecondState();
    void ThirdState();
    void FourthState();

private:
    void FixedUpdate() override;
    void ShowMenus(bool show);
    void OnBattleStart();

    std::function<void()> _actionState;
    Ref<Tamber::Balance::GameManager> _manager;
    ListenerHandle _onNukeButton, _onNuke, _onBattle;
    bool _nukeListened = false, _battleListened = false, _buttonListened = false;
    bool _aimed = false;  // the nuke button was pressed: a battle start ends the tutorial
    bool _finished = false;
};
