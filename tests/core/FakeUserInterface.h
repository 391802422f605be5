#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/UserInterface.h"
#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"

namespace coretest {

// The user interface as the core sees it, steered by the test and installed while it lives: the
// UI root's gate, which the test opens, and a scene root the test creates. It shows nothing.
class FakeUserInterface final : public vorlApp::core::SilentUserInterface {
public:
    // What stands for the game scene's root object.
    class SceneRootComponent final : public engine::Component {};

    static std::shared_ptr<FakeUserInterface> Install()
    {
        auto ui = std::make_shared<FakeUserInterface>();
        vorlApp::core::UserInterface::Registry().Install("test", ui);
        return ui;
    }
    void Uninstall() { vorlApp::core::UserInterface::Registry().RemoveForTests(vorlApp::core::UserInterface::Registry().Name()); }

    // Opens the gate once: the waiting handlers run in the order they came.
    void SetReady()
    {
        if (_ready)
            return;
        _ready = true;
        engine::Event<> waiting = std::move(_waiting);
        waiting.Emit();
    }
    // A root object of the active scene that hosts scene-wide routines.
    engine::Component& CreateSceneRoot()
    {
        auto& root = engine::GameObject::Create("GameController").AddComponent<SceneRootComponent>();
        _sceneRoot = &root;
        return root;
    }

    engine::Subscription WhenReady(std::function<void()> handler) override
    {
        if (!_ready)
            return _waiting.Subscribe(std::move(handler));
        handler();
        return {};
    }
    engine::Component* SceneRoot() override
    {
        engine::Component* root = _sceneRoot.Get();
        return root && root->GetGameObject().ActiveInHierarchy() ? root : nullptr;
    }

private:
    bool _ready = false;
    engine::Event<> _waiting{"FakeUserInterface.WhenReady"};
    engine::WeakRef<engine::Component> _sceneRoot;
};

} // namespace coretest
