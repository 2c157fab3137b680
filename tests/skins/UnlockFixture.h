// A skin fixture with a live unlocker and its analytics hook, and the analytics reports read back.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "skins/AppMetricSkinTrack.h"
#include "skins/SkinFixture.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinSaver.h"

class UnlockFixture : public SkinFixture {
protected:
    UnlockFixture() {
        SceneObject& object = scene().CreateObject("Unlocker");
        object.AddComponent<AppMetricSkinTrack>();
        unlocker = &object.AddComponent<SkinUnlocker>();
        Frames(1);
    }
    ~UnlockFixture() override { SkinUnlocker::OnNewSkinUnlocked.RemoveAllListeners(); }

    // The params of every "skin_unlock" sent so far, oldest first.
    std::vector<nlohmann::json> SkinUnlocks() {
        engine.GetServices().analytics->Flush();
        std::vector<nlohmann::json> out;
        std::ifstream in(engine.DataDir() / FileAnalytics::DefaultFileName);
        for (std::string line; std::getline(in, line);) {
            const auto report = nlohmann::json::parse(line);
            if (report.at("name") == "skin_unlock") out.push_back(report.at("params"));
        }
        return out;
    }

    // Every flag but `locked` unlocked, as stored and as listed.
    void UnlockAllFlagsBut(const std::vector<int>& locked) {
        for (int id = 0; id < int(SkinArray::AllFlags.size()); ++id)
            if (std::find(locked.begin(), locked.end(), id) == locked.end())
                unlocker->OpenFlag(id, false);
    }

    SkinUnlocker* unlocker = nullptr;
};
