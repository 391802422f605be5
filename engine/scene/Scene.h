#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects, built in code by the builder registered under its name. Only objects of
// loaded scenes are active in the hierarchy. The SceneManager owns every scene.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    std::size_t RootCount() const { return _roots.size(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    explicit Scene(std::string name) : _name(std::move(name)) {}

    std::string _name;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine
