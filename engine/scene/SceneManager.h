#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Builds scenes from registered builders and swaps the active scene at the end of a frame. Loading
// destroys the objects of the active scene (hooks run as for Destroy), except those moved to the
// scene kept across loads (DontDestroyOnLoad), then wakes the new scene's objects. Requests are
// served in order. Owned by the Runtime.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // Replaces an earlier builder of the same name.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;
    // Builds and activates the scene at the end of this frame (or of the next one, outside a
    // frame). An unregistered name throws std::invalid_argument.
    void LoadScene(std::string_view name);
    // Builds the scene at the end of the frame after the request and activates it at the end of the
    // frame after that; progress and completion are read from the operation.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name);
    Scene& GetActiveScene() const { return *_active; }
    // The scene of objects kept across loads.
    Scene& PersistentScene() const { return *_persistent; }
    // Moves a root object to the persistent scene; a child is refused with a warning.
    void DontDestroyOnLoad(GameObject& root);

private:
    friend class GameObject;
    friend class Object;
    friend class Runtime;

    struct Request {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::unique_ptr<Scene> prepared;
    };

    // Where Create and Instantiate put new roots.
    Scene& RootTarget() const { return _building ? *_building : *_active; }
    // Unloaded: prefab instances are built here.
    Scene& Staging() const { return *_staging; }
    std::vector<Scene*> LoadedScenes() const { return {_active.get(), _persistent.get()}; }
    const Builder& BuilderOf(std::string_view name) const;
    void Build(Request& request);
    void Activate(Request& request);
    // Runs at the end of a frame.
    void ProcessLoads();
    // Destroys every object of every scene, running their hooks; false if objects remain.
    bool DestroyAll();
    static void DestroyRoots(Scene& scene);

    std::map<std::string, Builder, std::less<>> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _staging;
    Scene* _building = nullptr;
    std::deque<Request> _requests;
};

} // namespace engine
