/*
 * Keeps the registered scenes and at most one pending load. The load calls look the scene up and
 * record a request; nothing changes until ProcessPending, which counts down an asynchronous load's
 * frames and then has Activate unload the old scene and run the new builder.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"

namespace {
// An asynchronous load reports progress over a few frames before the scene becomes active.
constexpr int kAsyncLoadFrames = 3;
}  // namespace

void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    _entries.push_back({std::move(name), buildIndex, std::move(builder)});
}

// When a name is registered twice, the earlier entry is the one found.
const SceneManager::Entry* SceneManager::Lookup(const std::string& name) const {
    for (const auto& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::Lookup(int buildIndex) const {
    for (const auto& e : _entries)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

void SceneManager::LoadScene(const std::string& name) {
    const Entry* entry = Lookup(name);
    if (!entry) throw GameError("Scene '" + name + "' is not registered");
    Request(entry, nullptr, 0);
}

void SceneManager::LoadScene(int buildIndex) {
    const Entry* entry = Lookup(buildIndex);
    if (!entry) throw GameError("Scene " + std::to_string(buildIndex) + " is not registered");
    Request(entry, nullptr, 0);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    const Entry* entry = Lookup(name);
    if (!entry) throw GameError("Scene '" + name + "' is not registered");
    auto async = std::make_shared<AsyncLoad>();
    Request(entry, async, kAsyncLoadFrames);
    return async;
}

void SceneManager::Request(const Entry* entry, std::shared_ptr<AsyncLoad> async, int frames) {
    // The last request of a frame wins, as only one scene can become active.
    if (_pending && _pending->async) _pending->async->progress = 0;
    _pending = Pending{entry, std::move(async), frames};
}

// An asynchronous load starts with 3 frames left, so successive calls report 0.3, 0.6 and 0.9, and
// the fourth activates the scene. Only such loads have frames to wait, so the handle is not null
// in that branch.
void SceneManager::ProcessPending() {
    if (!_pending) return;
    if (_pending->framesLeft > 0) {
        --_pending->framesLeft;
        _pending->async->progress =
            0.9f * float(kAsyncLoadFrames - _pending->framesLeft) / float(kAsyncLoadFrames);
        return;
    }
    // Copied and cleared first, so a load requested during activation stays pending for the next
    // call.
    const Pending pending = *_pending;
    _pending.reset();
    Activate(*pending.entry);
    if (pending.async) {
        pending.async->progress = 1;
        pending.async->isDone = true;
    }
}

void SceneManager::Activate(const Entry& entry) {
    Scene& scene = _engine.GetScene();
    scene.Unload();
    _activeName = entry.name;
    _activeIndex = entry.buildIndex;
    Log::Info("Scene " + entry.name);
    {
        // The scope closes before the event fires, so listeners find the new components already
        // awake.
        Scene::ConstructionScope scope(scene);
        SafeCall([&] { entry.builder(_engine); });
    }
    OnSceneLoaded.Invoke(entry.name);
}
