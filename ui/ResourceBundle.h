#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "base/Debug.h"

namespace engine {
struct Sprite;
}

namespace scene::ui {

// Pictures of one kind of game data by key (a type name or an id). A missing key logs
// "couldn't find key '<key>'" and gives the fallback, so that a picture the data names but the art
// lacks shows as empty instead of failing. A bundle may also draw on a family of the art
// (achievements/{n}): a key the family covers is made on its first lookup and kept.
template<class K>
class ResourceBundle {
public:
    using Sprite = std::shared_ptr<const engine::Sprite>;
    using Family = std::function<Sprite(const K& key)>;

    ResourceBundle() = default;
    explicit ResourceBundle(Sprite fallback, Family family = {}) : _fallback(std::move(fallback)), _family(std::move(family)) {}

    // False, and nothing added, when the key is there already.
    bool Add(K key, Sprite sprite) { return _dict.emplace(std::move(key), std::move(sprite)).second; }

    const Sprite& Item(const K& key) const
    {
        auto found = _dict.find(key);
        if (found != _dict.end())
            return found->second;
        if (_family)
            if (Sprite made = _family(key))
                return _dict.emplace(key, std::move(made)).first->second;
        vorlApp::core::Debug::LogError(fmt::format("couldn't find key '{}'", key));
        return _fallback;
    }
    const Sprite& operator[](const K& key) const { return Item(key); }

    // The pictures filed so far (a family's once looked up).
    int Count() const { return static_cast<int>(_dict.size()); }
    auto begin() const { return _dict.begin(); }
    auto end() const { return _dict.end(); }

private:
    mutable std::map<K, Sprite, std::less<>> _dict;
    Sprite _fallback;
    Family _family;
};

} // namespace scene::ui
