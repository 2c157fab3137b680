/*
 * Ties the console commands to the life of one object: the first instance registers them with the
 * console service, and its destruction removes them by name. The registered callbacks hold a
 * pointer to this object, so they must not outlive it. A command that cannot be carried out says
 * so by throwing a GameError.
 */
#include "shell/ExtraCommand.h"

#include "ads/AdConsoleCommands.h"
#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/services/Services.h"
#include "skins/SkinUnlocker.h"

using Tamber::Balance::GameManager;

void ExtraCommand::Awake() {
    // A duplicate destroys its whole object and returns before registering, so the first
    // instance's callbacks stay in place.
    if (_instance && _instance.Get() != this) {
        GetObject().GetScene().Destroy(GetObject());
        return;
    }
    _instance = this;
    Register(GetEngine().GetServices().console);
}

void ExtraCommand::OnDestroy() {
    // A discarded duplicate also ends up here and must not remove the commands that belong to the
    // first instance.
    if (_instance.Get() != this) return;
    DebugConsole& console = GetEngine().GetServices().console;
    // Removal goes by this list alone, so a command added in Register needs its name in
    // c_commandNames too.
    for (const char* name : c_commandNames) console.RemoveCommand(name);
}

void ExtraCommand::Register(DebugConsole& console) {
    DrovaneGames::DrovaneAds::RegisterAdConsoleCommands(console);
    console.AddIntCommand("money.add", "Add some money", [this](int n) { AddMoney(n); });
    console.AddCommand("skin.flag.all", "Fet all flags", [this] { UnlockAllFlags(); });
    console.AddCommand("close", "Close console", [&console] { console.RequestClose(); });
    console.AddCommand("win", "Win battle", [this] { WinBattle(); });
}

void ExtraCommand::AddMoney(int amount) {
    Money::Add(amount);
}

void ExtraCommand::UnlockAllFlags() {
    SkinUnlocker* unlocker = GetEngine().GetScene().FindObjectOfType<SkinUnlocker>();
    if (!unlocker) throw GameError("No skin unlocker in this scene");
    unlocker->OpenAllFlags();
}

void ExtraCommand::WinBattle() {
    GameManager* battle = GetEngine().GetScene().FindObjectOfType<GameManager>();
    if (!battle) throw GameError("No battle controller in this scene");
    if (!battle->WinRunningBattle()) throw GameError("No battle running");
}
