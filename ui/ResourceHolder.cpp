/*
 * Turns the arrays of pictures in a ResourceHolder into bundles that can be looked up by key, and
 * tells waiting readers when that is done. Awake publishes the holder in a static registry;
 * OnEnable builds the bundles, marks the holder loaded, runs the handlers that came too early and
 * then follows the rules catalogue. A new catalogue rebuilds the two avatar item bundles and is
 * given the pictures. The arrays, the fallback and the family must be set before the holder is
 * enabled, since the bundles copy them.
 */
#include "ui/ResourceHolder.h"

#include <charconv>

#include "base/Debug.h"
#include "engine/event/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WeakRef.h"
#include "models/Constants.h"

namespace scene::ui {
namespace {

struct Registry {
    engine::WeakRef<ResourceHolder> instance;
    engine::Event<ResourceHolder&> waiting{"ResourceHolder.LoadResourceEvent"};
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// The key of a picture: its name after the last "/".
std::string KeyOf(const std::string& name)
{
    // Gives "12" for "achievements/12" and the whole name when there is no "/". A name that ends
    // in "/" gives an empty key, which IdBundle rejects.
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

engine::Subscription ResourceHolder::LoadResourceEventSource::Add(LoadResourceDelegate handler) const
{
    ResourceHolder* holder = Instance();
    // The holder exists from Awake on, but its bundles are filled only in OnEnable, so both are
    // checked. A handler that comes in between waits.
    if (holder && holder->_loaded) {
        if (handler)
            handler(*holder);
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
    TheRegistry().waiting = engine::Event<ResourceHolder&>{"ResourceHolder.LoadResourceEvent"};
}

void ResourceHolder::Awake()
{
    TheRegistry().instance = this;
}

void ResourceHolder::OnDestroy()
{
    // A holder that woke later may have taken the place already; it must stay registered.
    if (TheRegistry().instance == this)
        TheRegistry().instance.Reset();
}

void ResourceHolder::OnEnable()
{
    Build();
    _loaded = true;
    // Handlers that arrive while the waiting ones run are called at once.
    engine::Event<ResourceHolder&> waiting = std::exchange(TheRegistry().waiting, engine::Event<ResourceHolder&>{"ResourceHolder.LoadResourceEvent"});
    waiting.Emit(*this);
    _catalogue = vorlApp::models::Constants::Changed.Add([this] { AttachToCatalogue(); });
}

void ResourceHolder::OnDisable()
{
    // _loaded stays set, so readers are still served from the bundles as last built while the
    // holder is disabled.
    _catalogue.Reset();
}

// A bundle keeps what its family made, so these two are built anew to drop the pictures made under
// the previous catalogue. References got from the old bundles end here too; copy the Sprite to
// keep it.
void ResourceHolder::AttachToCatalogue()
{
    // The avatar items' pictures follow what the catalogue says each id is.
    avatarItemsNamed = IdBundle(avatarItems, "avatarItems");
    avatarIconsNamed = IdBundle(avatarIcons, "avatarIcons");
    auto catalogue = vorlApp::models::Constants::MutableInstance();
    if (!catalogue)
        return;
    try {
        catalogue->AttachPictures(_pictures);
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e, "the pictures of the rules catalogue");
    }
}

ResourceBundle<int> ResourceHolder::IdBundle(const Sprites& sprites, const std::string& array) const
{
    ResourceBundle<int>::Family made;
    if (family)
        made = [array, from = family](const int& id) { return from(array, id); };
    ResourceBundle<int> bundle(emptySprite, std::move(made));
    for (const Sprite& sprite : sprites) {
        if (!sprite)
            continue;
        const std::string key = KeyOf(sprite->name);
        int id = 0;
        // The whole key must be one number that fits an int: "12" gives 12, while "12a" stops
        // early, "+5" and "" hold no number, and too many digits set ec. "07" reads as 7 and so
        // collides with "7".
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
        if (ec != std::errc{} || end != key.data() + key.size() || key.empty())
            vorlApp::core::Debug::LogError("the picture \"" + sprite->name + "\" of " + array + " is not named by an id; it is left out");
        else if (!bundle.Add(id, sprite))
            vorlApp::core::Debug::LogError("two pictures of " + array + " are named \"" + key + "\"; the first one is kept");
    }
    return bundle;
}

ResourceBundle<std::string> ResourceHolder::TypeBundle(const Sprites& sprites, const std::string& array) const
{
    ResourceBundle<std::string> bundle(emptySprite);
    for (const Sprite& sprite : sprites) {
        if (!sprite)
            continue;
        const std::string key = KeyOf(sprite->name);
        if (!bundle.Add(key, sprite))
            vorlApp::core::Debug::LogError("two pictures of " + array + " are named \"" + key + "\"; the first one is kept");
    }
    return bundle;
}

// Assigning each bundle anew also forgets what the families made before. The text passed names the
// array in the log and is what the family builds its picture names from, so it must match the art.
void ResourceHolder::Build()
{
    achievementsNamed = IdBundle(achievements, "achievements");
    questsNamed = IdBundle(quests, "quests");
    questRewardsNamed = TypeBundle(questRewards, "questRewards");
    ranksNamed = IdBundle(ranks, "ranks");
    challengeRanksNamed = IdBundle(challengeRanks, "challengeRanks");
    resourcesNamed = TypeBundle(resources, "resources");
    mapImagesNamed = IdBundle(mapImages, "mapImages");
    buildingsNamed = TypeBundle(buildings, "buildings");
    buildingIconsNamed = TypeBundle(buildingIcons, "buildingIcons");
    unitsNamed = TypeBundle(units, "units");
    unitIconsNamed = TypeBundle(unitIcons, "unitIcons");
    unitIconsGreenNamed = TypeBundle(unitIconsGreen, "unitIconsGreen");
    unitIconsRedNamed = TypeBundle(unitIconsRed, "unitIconsRed");
    paymentBgCoinsNamed = TypeBundle(paymentBgCoins, "paymentBgCoins");
    boosterIconsNamed = TypeBundle(boosterIcons, "boosterIcons");
    logoGroupBackgroundNamed = IdBundle(logoGroupBackground, "logoGroupBackground");
    logoGroupForegroundNamed = IdBundle(logoGroupForeground, "logoGroupForeground");
    logoGroupMiddleNamed = IdBundle(logoGroupMiddle, "logoGroupMiddle");
    premiumIconsNamed = TypeBundle(premiumIcons, "premiumIcons");
    durationIconsNamed = TypeBundle(durationIcons, "durationIcons");
    skinImagesNamed = TypeBundle(skinImages, "skinImages");
    skinIconsNamed = TypeBundle(skinIcons, "skinIcons");
    decorationImagesNamed = IdBundle(decorationImages, "decorationImages");
    rewardImagesNamed = TypeBundle(rewardImages, "rewardImages");
    avatarBgNamed = IdBundle(avatarBg, "avatarBg");
    avatarFrameNamed = IdBundle(avatarFrame, "avatarFrame");
    avatarItemsNamed = IdBundle(avatarItems, "avatarItems");
    avatarIconsNamed = IdBundle(avatarIcons, "avatarIcons");
}

} // namespace scene::ui
