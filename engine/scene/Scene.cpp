#include "engine/scene/Scene.h"

#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene()
{
    // The manager destroys objects with their hooks first; whatever is left goes without them.
    auto roots = std::move(_roots);
    _roots.clear();
    while (!roots.empty())
        roots.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

} // namespace engine
