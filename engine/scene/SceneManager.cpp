/*
 * Queues scene loads and carries them out when the runtime asks for it at the end of a frame. A
 * request goes through two stages: its builder fills a new, unloaded scene, then that scene takes
 * the place of the active one, whose objects are destroyed before the new ones wake. Plain loads
 * do both stages in one pass, while asynchronous ones pause between them. Since hooks can create,
 * move or destroy objects at almost any point, roots are walked through weak snapshots and
 * teardown is repeated a limited number of times.
 */
#include "engine/scene/SceneManager.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

// Hooks of destroyed objects may create objects; a few rounds settle any sane teardown.
constexpr int TEARDOWN_ROUNDS = 8;
constexpr float BUILT_PROGRESS = 0.9f;

} // namespace

SceneManager::SceneManager()
    : _active(new Scene("")), _persistent(new Scene("DontDestroyOnLoad")), _staging(new Scene(""))
{
    // The staging scene is left unloaded, so that what is built there stays inactive.
    _active->_loaded = true;
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder)
{
    _builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const
{
    return _builders.find(name) != _builders.end();
}

const SceneManager::Builder& SceneManager::BuilderOf(std::string_view name) const
{
    auto it = _builders.find(name);
    if (it == _builders.end())
        throw std::invalid_argument(fmt::format("scene \"{}\" is not registered", name));
    return it->second;
}

void SceneManager::LoadScene(std::string_view name)
{
    // Called only for its exception, so a wrong name fails at the request and not later at the end
    // of the frame.
    BuilderOf(name);
    _requests.push_back(Request{std::string(name), nullptr, nullptr});
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    BuilderOf(name);
    auto operation = std::make_shared<AsyncOperation>();
    _requests.push_back(Request{std::string(name), operation, nullptr});
    return operation;
}

void SceneManager::DontDestroyOnLoad(GameObject& root)
{
    if (root.Parent()) {
        Log::Warning(fmt::format("DontDestroyOnLoad works on root objects only; {} has a parent", root.Path()));
        return;
    }
    root.MoveTo(nullptr, _persistent.get(), true);
}

void SceneManager::Build(Request& request)
{
    std::unique_ptr<Scene> scene(new Scene(request.name));
    // While _building is set, new roots go into that scene instead of the active one. The earlier
    // value is restored afterwards, even when the builder throws.
    Scene* outer = _building;
    _building = scene.get();
    try {
        BuilderOf(request.name)(*scene);
    } catch (...) {
        // The scene still loads with what was built: the player sees a broken scene and the log
        // says why, rather than a load that never ends.
        LogCurrentException(fmt::format("building scene \"{}\"", request.name));
    }
    _building = outer;
    request.prepared = std::move(scene);
}

void SceneManager::Activate(Request& request)
{
    // Swapped before the teardown, so roots created by hooks of the old objects land in the new
    // scene and survive. Anything still in the old scene after the last round goes when this
    // pointer does.
    std::unique_ptr<Scene> old = std::exchange(_active, std::move(request.prepared));
    for (int round = 0; round < TEARDOWN_ROUNDS && old->RootCount() > 0; ++round)
        DestroyRoots(*old);
    // Set only after the teardown, so the new objects become active once the old ones have been
    // dealt with.
    _active->_loaded = true;
    std::vector<WeakRef<GameObject>> roots;
    for (GameObject* root : _active->GetRootGameObjects())
        roots.emplace_back(root);
    // Waking one root may destroy, reparent or move another, so each is checked again before its
    // turn.
    for (auto& ref : roots)
        if (GameObject* root = ref.Get(); root && root->_scene == _active.get() && !root->_parent)
            root->RefreshHierarchy();
    // Reported last, so whoever sees the operation done finds the scene already awake.
    if (request.operation) {
        request.operation->_progress = 1.0f;
        request.operation->_done = true;
    }
}

void SceneManager::ProcessLoads()
{
    while (!_requests.empty()) {
        // The reference survives a builder that requests further loads, because appending to a
        // deque does not move its elements.
        Request& request = _requests.front();
        if (!request.prepared) {
            Build(request);
            if (request.operation) {
                // Activated at the end of the next frame, so a loading screen sees it advance.
                request.operation->_progress = BUILT_PROGRESS;
                // Leaves the built request at the front. The next call finds it prepared and
                // activates it, and later requests wait behind it, which keeps the order.
                return;
            }
        }
        // Taken off the queue before activation, since hooks may add requests; the loop serves
        // those in this same call.
        Request current = std::move(request);
        _requests.pop_front();
        Activate(current);
    }
}

void SceneManager::DestroyRoots(Scene& scene)
{
    // Destroying one root may destroy others, so the snapshot is weak and roots already gone are
    // skipped.
    std::vector<WeakRef<GameObject>> roots;
    for (GameObject* root : scene.GetRootGameObjects())
        roots.emplace_back(root);
    for (auto& ref : roots)
        if (GameObject* root = ref.Get())
            root->DestroyNow();
}

bool SceneManager::DestroyAll()
{
    for (int round = 0; round < TEARDOWN_ROUNDS; ++round) {
        DestroyRoots(*_active);
        DestroyRoots(*_persistent);
        DestroyRoots(*_staging);
        // A scene built for an asynchronous load but not yet activated holds objects too.
        for (auto& request : _requests)
            if (request.prepared)
                DestroyRoots(*request.prepared);
        // Counted again after the destroys, because their hooks may have created new roots; if so,
        // another round runs.
        bool empty = _active->RootCount() == 0 && _persistent->RootCount() == 0 && _staging->RootCount() == 0;
        for (auto& request : _requests)
            empty = empty && (!request.prepared || request.prepared->RootCount() == 0);
        if (empty)
            return true;
    }
    return false;
}

} // namespace engine
