// Scene: a named set of root objects. SceneManager builds scenes by name
// from registered builders and loads them in single mode at the end of the
// frame: every root of the old scene is destroyed except those kept with
// DontDestroyOnLoad.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace brindo {

class GameObject;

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

    // Requests the scene; it replaces the active one at the end of this frame.
    // An unknown name is a programmer error.
    void LoadScene(const std::string& name);
    [[nodiscard]] Scene& ActiveScene() { return *_active; }
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }
    [[nodiscard]] bool IsLoadPending() const { return !_pending.empty(); }
    // Increments every time a scene finished loading.
    [[nodiscard]] int LoadCount() const { return _loadCount; }

    // Called once for each scene loaded, after its builder ran.
    void SetSceneLoadedCallback(std::function<void(Scene&)> callback) { _onLoaded = std::move(callback); }

private:
    friend class Engine;
    SceneManager();
    void ProcessPendingLoad();
    void UnloadActive();
    void DestroyAll();

    std::unordered_map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::string _pending;
    int _loadCount = 0;
    std::function<void(Scene&)> _onLoaded;
};

} // namespace brindo
