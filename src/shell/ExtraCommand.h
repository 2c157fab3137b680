// The game's debug console commands: ads on or off and the mediation debugger, money, every
// flag, closing the console and winning the running battle. Registered as soon as the object
// exists, so commands given at launch find them; removed with it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DebugConsole;

class ExtraCommand final : public Component {
public:
    static constexpr const char* c_commandNames[] = {"ad.use",        "ad.debug", "money.add",
                                                     "skin.flag.all", "close",    "win"};

private:
    void Awake() override;
    void OnDestroy() override;
    void Register(DebugConsole& console);
    void AddMoney(int amount);
    void UnlockAllFlags();
    void WinBattle();

    // The first console object keeps the commands; a later one removes itself.
    static inline Ref<ExtraCommand> _instance;
};
