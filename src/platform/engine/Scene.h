// Scene: a named set of root objects. SceneManager builds scenes by name
// from registered builders and loads them at the end of the frame. A single
// load replaces every loaded scene: their roots are destroyed except those
// kept with DontDestroyOnLoad. An additive load builds the scene next to the
// active one, which stays active.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brindo {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;

    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registers how to build the scene of this name (its builder creates the root objects).
    void Register(const std::string& name, Builder builder);
    [[nodiscard]] bool IsRegistered(const std::string& name) const;

    // Requests the scene; it is loaded at the end of this frame, after a
    // single load requested in the same frame. An unknown name is a programmer error.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    [[nodiscard]] Scene& ActiveScene() { return *_active; }
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }
    // The scenes loaded next to the active one, in load order.
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& AdditiveScenes() const { return _additive; }
    // The loaded scene of this name (the active one or an additive one), or null.
    [[nodiscard]] Scene* GetSceneByName(const std::string& name);
    // Where a new root object goes: the scene being built, else the active one.
    [[nodiscard]] Scene& SceneForNewRoots() { return _building != nullptr ? *_building : *_active; }
    [[nodiscard]] bool IsLoadPending() const { return !_pending.empty() || !_pendingAdditive.empty(); }
    // Increments every time a scene finished loading.
    [[nodiscard]] int LoadCount() const { return _loadCount; }

    // Called once for each scene loaded, after its builder ran.
    void SetSceneLoadedCallback(std::function<void(Scene&)> callback) { _onLoaded = std::move(callback); }

private:
    friend class Engine;
    SceneManager();
    void ProcessPendingLoad();
    void Build(Scene& scene);
    void UnloadActive();
    void DestroyAll();

    std::unordered_map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _additive;
    Scene* _building = nullptr;
    std::string _pending;
    std::vector<std::string> _pendingAdditive;
    int _loadCount = 0;
    std::function<void(Scene&)> _onLoaded;
};

} // namespace brindo
