// An engine on the game's real assets, in a data folder of the test's own that outlives single
// runs (so a second run finds what the first stored), with a fixed clock and frames of 1/60 s.
// The scenes other parts of the game build are empty stand-ins here.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ads/TimeSinceLastAds.h"
#include "app/BuildInfo.h"
#include "economy/Money.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempFolder.h"
#include "skins/catalogue/SkinArray.h"

class ShellFixture : public testing::Test {
protected:
    static constexpr const char* c_selectionScene = "GameStart";
    static constexpr const char* c_worldMapScene = "Regions";

    ShellFixture() {
        Log::Clear();
        Log::SetEcho(false);
        if (Resources::Root() != BuildInfo::DefaultAssetsDir())
            Resources::SetRoot(BuildInfo::DefaultAssetsDir());
        DrovaneGames::DrovaneAds::TimeSinceLastAds::Sec =
            DrovaneGames::DrovaneAds::TimeSinceLastAds::c_startSeconds;
        SkinArray::Unload();
        NewRun();
    }
    ~ShellFixture() override {
        _engine.reset();
        SkinArray::Unload();
        Money::OnMoneyChange.RemoveAllListeners();
        Log::SetEcho(true);
    }

    // Ends the running process, if any, and starts the game again on the same data folder.
    Engine& NewRun() {
        _engine.reset();
        EngineOptions options;
        options.dataDir = _folder.Path();
        options.configureServices = configureServices;
        _engine = std::make_unique<Engine>(options);
        _engine->SetClock(std::make_unique<FixedClock>(DateTime::FromLocal(2026, 3, 10, 12)));
        RegisterStandIn(c_selectionScene, 1);
        RegisterStandIn(c_worldMapScene, 2);
        return *_engine;
    }

    void RegisterStandIn(const std::string& name, int buildIndex) {
        engine().Scenes().Register(name, buildIndex, [](Engine&) {});
    }
    // Loads a scene now, as the engine does at the end of a frame.
    void Load(const std::string& name) {
        engine().Scenes().LoadScene(name);
        engine().Scenes().ProcessPending();
    }

    Engine& engine() { return *_engine; }
    Scene& scene() { return _engine->GetScene(); }
    PreferenceStore& prefs() { return _engine->Prefs(); }
    SaveStore& saves() { return _engine->Saves(); }
    const std::string& ActiveScene() { return _engine->Scenes().ActiveName(); }
    void Frames(int n) { _engine->Run(n); }
    void Seconds(double s) { _engine->RunSeconds(s); }

    // How the next run's services are set up.
    std::function<void(ServiceSettings&)> configureServices;

private:
    TempFolder _folder;
    std::unique_ptr<Engine> _engine;
};
