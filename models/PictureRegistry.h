#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/registry/Registry.h"

namespace engine {
struct Sprite;
}

namespace vorlApp::models {

using Picture = std::shared_ptr<const engine::Sprite>;

// What the models ask of the sprite registry, which lives in a layer above (the UI's
// ResourceHolder): pictures of game data by set ("unitIconsNamed") and key. A key a set lacks
// gives the registry's empty picture and a log line. The executable installs it.
class IPictureRegistry {
public:
    using LoadedHandler = std::function<void(const IPictureRegistry&)>;

    virtual ~IPictureRegistry() = default;

    // Calls the handler once the registry has loaded: at once when it has, else when it does.
    // Resetting the token takes a waiting handler off.
    [[nodiscard]] virtual engine::Subscription WhenLoaded(LoadedHandler handler) = 0;
    virtual Picture ByName(std::string_view set, const std::string& key) const = 0;
    virtual Picture ById(std::string_view set, int key) const = 0;
    // Every name, respectively id, the set holds with its picture.
    virtual std::vector<std::pair<std::string, Picture>> Named(std::string_view set) const = 0;
    virtual std::vector<std::pair<int, Picture>> Numbered(std::string_view set) const = 0;
    // Member, officer and leader.
    virtual std::vector<Picture> GroupMemberStatus() const = 0;
};

class PictureRegistry {
public:
    // Where ui's Register installs the sprite registry.
    static engine::Registry<std::shared_ptr<IPictureRegistry>>& Registry();
    static IPictureRegistry* Instance();
    // IPictureRegistry::WhenLoaded of the installed registry; without one the handler never runs.
    [[nodiscard]] static engine::Subscription WhenLoaded(IPictureRegistry::LoadedHandler handler);
    // The handler receives one picture of a set once the registry has loaded.
    [[nodiscard]] static engine::Subscription PictureByName(std::string set, std::string key, std::function<void(const Picture&)> handler);
    [[nodiscard]] static engine::Subscription PictureById(std::string set, int key, std::function<void(const Picture&)> handler);
};

} // namespace vorlApp::models
