#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace scene::ui {

// The scene's registry of the pictures that game data names by number: each list of sprites
// becomes a bundle keyed by the sprite's name read as a decimal integer when the registry is
// enabled. A lookup of a missing key logs and gives the empty sprite, so a picture the data names
// but the scene lacks shows as empty. Widgets that may draw before the registry is ready wait on
// LoadResourceEvent.
//
// FIXME: the registry's full set of bundles (text-keyed ones included) comes with the window
// framework; this holds the group-logo layers and the avatar pictures the widgets draw.
class ResourceHolder : public engine::Component {
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    using LoadResourceDelegate = std::function<void(ResourceHolder&)>;

    class Bundle {
    public:
        explicit Bundle(SpritePtr fallback = nullptr) : _fallback(std::move(fallback)) {}
        // False, keeping the first sprite, for a key added twice.
        bool Add(int key, SpritePtr sprite) { return _dict.emplace(key, std::move(sprite)).second; }
        // The sprite stored under key; the fallback, with the error "couldn't find key 'key'" in
        // the log, when there is none.
        SpritePtr Item(int key) const;
        int Count() const { return static_cast<int>(_dict.size()); }
        auto begin() const { return _dict.begin(); }
        auto end() const { return _dict.end(); }

    private:
        std::map<int, SpritePtr> _dict;
        SpritePtr _fallback;
    };

    // Add: with a loaded registry the handler runs at once and nothing is kept (the token is
    // empty); otherwise it waits for the next enabling. Resetting the token takes it off the list.
    class LoadResourceEventSource {
    public:
        [[nodiscard]] engine::Subscription Add(LoadResourceDelegate handler) const;
    };
    static constexpr LoadResourceEventSource LoadResourceEvent{};

    // The registry of the scene, if one exists.
    static ResourceHolder* Instance();
    bool Loaded() const { return _loaded; }

    // The source lists, set in the scene; each sprite's name ends in its number.
    std::vector<SpritePtr> logoGroupBackground;
    std::vector<SpritePtr> logoGroupMiddle;
    std::vector<SpritePtr> logoGroupForeground;
    std::vector<SpritePtr> avatarBg;
    std::vector<SpritePtr> avatarFrame;
    std::vector<SpritePtr> avatarItems;
    // Shown for every missing key.
    SpritePtr emptySprite;

    Bundle logoGroupBackgroundNamed;
    Bundle logoGroupMiddleNamed;
    Bundle logoGroupForegroundNamed;
    Bundle avatarBgNamed;
    Bundle avatarFrameNamed;
    Bundle avatarItemsNamed;

    // Tests only (the test support's reset of the statics): drops the waiting handlers.
    static void ResetForTests();

protected:
    void Awake() override;
    // Builds the bundles, marks the registry loaded and runs the waiting handlers in the order
    // they came. A sprite whose name is no number, or a number named twice in one list,
    // stops the build with an error.
    void OnEnable() override;
    void OnDestroy() override;

private:
    Bundle Build(const std::vector<SpritePtr>& sprites, const char* list) const;

    bool _loaded = false;
};

} // namespace scene::ui
