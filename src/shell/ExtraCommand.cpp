#include "shell/ExtraCommand.h"

#include "ads/AdConsoleCommands.h"
#include "battle/GameManager.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/services/Services.h"
#include "skins/SkinUnlocker.h"

using Tamber::Balance::GameManager;

void ExtraCommand::Awake() {
    if (_instance && _instance.Get() != this) {
        GetObject().GetScene().Destroy(GetObject());
        return;
    }
    _instance = this;
    Register(GetEngine().GetServices().console);
}

void ExtraCommand::OnDestroy() {
    if (_instance.Get() != this) return;
    DebugConsole& console = GetEngine().GetServices().console;
    for (const char* name : c_commandNames) console.RemoveCommand(name);
}

void ExtraCommand::Register(DebugConsole& console) {
    DrovaneGames::DrovaneAds::RegisterAdConsoleCommands(console);
    console.AddIntCommand("money.add", "Add some money", [this](int n) { AddMoney(n); });
    console.AddCommand("skin.flag.all", "Fet all flags",
                       [this, &console] { UnlockAllFlags(console); });
    console.AddCommand("close", "Close console", [this] { GetObject().SetActive(false); });
    console.AddCommand("win", "Win battle", [this, &console] { WinBattle(console); });
}

void ExtraCommand::AddMoney(int amount) {
    Money::SetMoneyCount(Mathf::SaturatingAdd(Money::MoneyCount(), amount));
}

void ExtraCommand::UnlockAllFlags(DebugConsole& console) {
    SkinUnlocker* unlocker = GetEngine().GetScene().FindObjectOfType<SkinUnlocker>();
    if (!unlocker) {
        console.Print("No skin unlocker in this scene");
        return;
    }
    unlocker->OpenAllFlags();
}

void ExtraCommand::WinBattle(DebugConsole& console) {
    GameManager* battle = GetEngine().GetScene().FindObjectOfType<GameManager>();
    if (!battle) {
        console.Print("No battle controller in this scene");
        return;
    }
    if (!battle->WinRunningBattle()) console.Print("No battle running");
}
