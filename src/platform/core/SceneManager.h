// The game's scenes by name and build index. A load takes effect at the end of the frame: every
// object that does not survive loads is destroyed and the scene's builder makes the new ones.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

class Engine;

// A scene load in progress; progress runs from 0 to 0.9 while loading and is 1 once active.
struct AsyncLoad {
    float progress = 0;
    bool isDone = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : _engine(engine) {}

    void Register(std::string name, int buildIndex, Builder builder);
    bool Has(const std::string& name) const { return Lookup(name) != nullptr; }
    bool Has(int buildIndex) const { return Lookup(buildIndex) != nullptr; }

    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

    const std::string& ActiveName() const { return _activeName; }
    int ActiveIndex() const { return _activeIndex; }
    bool IsLoadPending() const { return _pending.has_value(); }

    // Fired after a scene's builder ran, with its name.
    Event<const std::string&> OnSceneLoaded;

    // End of frame: advances an asynchronous load and activates a pending scene.
    void ProcessPending();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Pending {
        const Entry* entry;
        std::shared_ptr<AsyncLoad> async;
        int framesLeft;
    };
    const Entry* Lookup(const std::string& name) const;
    const Entry* Lookup(int buildIndex) const;
    void Request(const Entry* entry, std::shared_ptr<AsyncLoad> async, int frames);
    void Activate(const Entry& entry);

    Engine& _engine;
    std::vector<Entry> _entries;
    std::optional<Pending> _pending;
    std::string _activeName;
    int _activeIndex = -1;
};
