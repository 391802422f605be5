#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// A template of a subtree: a name and a builder that fills the root object in (components,
// children, their placement). A handle: copies share one definition and compare equal. The builder
// runs while the instance is outside every loaded scene, so no component wakes before the whole
// subtree exists.
class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : _definition(std::make_shared<const Definition>(Definition{std::move(name), std::move(builder)}))
    {
    }

    const std::string& Name() const;
    explicit operator bool() const { return static_cast<bool>(_definition); }
    bool operator==(const Prefab& other) const { return _definition == other._definition; }
    void Build(GameObject& root) const;

private:
    struct Definition {
        std::string name;
        Builder builder;
    };
    std::shared_ptr<const Definition> _definition;
};

} // namespace engine
