// A fresh engine whose stand-in services write their analytics to the engine's data folder, with
// the reports read back in order and a fixed clock for the day counters.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"

struct AnalyticsReport {
    std::string service;  // "analytics" or "impressions"
    std::string kind;     // "event" or "revenue"
    std::string name;
    nlohmann::json params;
};

class AnalyticsFixture : public testing::Test {
protected:
    explicit AnalyticsFixture(std::function<void(ServiceSettings&)> configure = {})
        : engine(Options(std::move(configure))) {
        Log::Clear();
        Log::SetEcho(false);
        auto clock = std::make_unique<FixedClock>(DateTime::FromLocal(2026, 3, 10, 12));
        fixedClock = clock.get();
        engine.SetClock(std::move(clock));
    }
    ~AnalyticsFixture() override { Log::SetEcho(true); }

    static EngineOptions Options(std::function<void(ServiceSettings&)> configure) {
        EngineOptions options;
        options.configureServices = std::move(configure);
        return options;
    }

    Scene& scene() { return engine.GetScene(); }
    Services& services() { return engine.GetServices(); }

    // Every report sent so far, oldest first.
    std::vector<AnalyticsReport> Reports() {
        services().analytics->Flush();
        services().impressions->Flush();
        std::vector<AnalyticsReport> out;
        std::ifstream in(engine.DataDir() / FileAnalytics::DefaultFileName);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            out.push_back({j.at("service"), j.at("kind"), j.at("name"), j.at("params")});
        }
        return out;
    }
    // The names of the events sent so far, oldest first.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& r : Reports())
            if (r.kind == "event") names.push_back(r.name);
        return names;
    }
    // The event names sent from now on, by `action`.
    std::vector<std::string> NewEventNames(const std::function<void()>& action) {
        const size_t before = EventNames().size();
        action();
        auto names = EventNames();
        names.erase(names.begin(), names.begin() + long(before));
        return names;
    }

    Engine engine;
    FixedClock* fixedClock = nullptr;
};
