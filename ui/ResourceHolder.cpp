#include "ui/ResourceHolder.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/Debug.h"
#include "engine/event/Event.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {
namespace {

using vorlApp::core::Debug;

struct Registry {
    engine::WeakRef<ResourceHolder> instance;
    engine::Event<ResourceHolder&> waiting{"ResourceHolder.LoadResourceEvent"};
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// Replacing the event drops every waiting handler; their tokens then read inactive.
engine::Event<ResourceHolder&> TakeWaiting()
{
    engine::Event<ResourceHolder&> waiting = std::move(TheRegistry().waiting);
    TheRegistry().waiting = engine::Event<ResourceHolder&>("ResourceHolder.LoadResourceEvent");
    return waiting;
}

} // namespace

ResourceHolder::SpritePtr ResourceHolder::Bundle::Item(int key) const
{
    auto found = _dict.find(key);
    if (found != _dict.end())
        return found->second;
    Debug::LogError("couldn't find key '" + std::to_string(key) + "'");
    return _fallback;
}

engine::Subscription ResourceHolder::LoadResourceEventSource::Add(LoadResourceDelegate handler) const
{
    ResourceHolder* registry = Instance();
    if (registry && registry->Loaded()) {
        if (handler)
            handler(*registry);
        return {};
    }
    return TheRegistry().waiting.Subscribe(std::move(handler));
}

ResourceHolder* ResourceHolder::Instance()
{
    return TheRegistry().instance.Get();
}

void ResourceHolder::ResetForTests()
{
    TakeWaiting();
}

void ResourceHolder::Awake()
{
    TheRegistry().instance = this;
}

void ResourceHolder::OnEnable()
{
    logoGroupBackgroundNamed = Build(logoGroupBackground, "logoGroupBackground");
    logoGroupMiddleNamed = Build(logoGroupMiddle, "logoGroupMiddle");
    logoGroupForegroundNamed = Build(logoGroupForeground, "logoGroupForeground");
    avatarBgNamed = Build(avatarBg, "avatarBg");
    avatarFrameNamed = Build(avatarFrame, "avatarFrame");
    avatarItemsNamed = Build(avatarItems, "avatarItems");
    _loaded = true;
    TakeWaiting().Emit(*this);
}

void ResourceHolder::OnDestroy()
{
    if (TheRegistry().instance.Get() == this)
        TheRegistry().instance = nullptr;
}

ResourceHolder::Bundle ResourceHolder::Build(const std::vector<SpritePtr>& sprites, const char* list) const
{
    Bundle bundle(emptySprite);
    for (const SpritePtr& sprite : sprites) {
        const std::string name = sprite ? sprite->name : std::string();
        // The art library names a list's pictures after the list ("avatarItems/12").
        const std::string_view number = std::string_view(name).substr(name.rfind('/') + 1);
        int key = 0;
        const char* end = number.data() + number.size();
        auto [stop, error] = std::from_chars(number.data(), end, key);
        if (number.empty() || error != std::errc() || stop != end)
            throw std::invalid_argument(std::string("sprite '") + name + "' of " + list + " is not named by a number");
        if (!bundle.Add(key, sprite))
            throw std::invalid_argument(std::string("sprite '") + name + "' occurs twice in " + list);
    }
    return bundle;
}

} // namespace scene::ui
