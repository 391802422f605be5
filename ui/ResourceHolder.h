#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "models/ChangeSubscription.h"
#include "ui/ResourceBundle.h"
#include "ui/ResourcePictures.h"

namespace scene::ui {

// The pictures that depend on game data (achievements, quests, ranks, wares, buildings, units,
// boosters, shop items, skins, decorations, rewards, avatars, group-logo layers), one bundle per
// kind, keyed by the part of each picture's name after its last "/": as text, or as a decimal
// integer for the kinds keyed by id. The arrays hold the pictures the scene gives; the kinds keyed
// by id also take every id their family of the art covers (ids are open-ended).
//
// The bundles are built each time the registry is enabled; a name that does not parse as an id,
// or one that occurs twice in an array, is logged and skipped, and the registry still loads.
// Readers that may run before it register with LoadResourceEvent.
class ResourceHolder final : public engine::Component {
public:
    using Sprite = std::shared_ptr<const engine::Sprite>;
    using Sprites = std::vector<Sprite>;
    using LoadResourceDelegate = std::function<void(ResourceHolder&)>;
    using SpriteHelperDelegate = std::function<void(const Sprite&)>;

    Sprites achievements, quests, questRewards, ranks, challengeRanks, resources, mapImages, buildings, buildingIcons,
        units, unitIcons, unitIconsGreen, unitIconsRed, paymentBgCoins, boosterIcons, logoGroupBackground,
        logoGroupForeground, logoGroupMiddle, premiumIcons, durationIcons, skinImages, skinIcons, decorationImages,
        rewardImages, avatarBg, avatarFrame, avatarItems, avatarIcons;
    // Read by position: member, officer, leader.
    Sprites groupMemberStatus;
    Sprite emptySprite;
    // For a kind keyed by id: the picture of an id of that array, or none when the art has none.
    std::function<Sprite(const std::string& array, int id)> family;

    ResourceBundle<int> achievementsNamed, questsNamed, ranksNamed, challengeRanksNamed, mapImagesNamed,
        logoGroupBackgroundNamed, logoGroupForegroundNamed, logoGroupMiddleNamed, decorationImagesNamed, avatarBgNamed,
        avatarFrameNamed, avatarItemsNamed, avatarIconsNamed;
    ResourceBundle<std::string> questRewardsNamed, resourcesNamed, buildingsNamed, buildingIconsNamed, unitsNamed,
        unitIconsNamed, unitIconsGreenNamed, unitIconsRedNamed, paymentBgCoinsNamed, boosterIconsNamed, premiumIconsNamed,
        durationIconsNamed, skinImagesNamed, skinIconsNamed, rewardImagesNamed;

    // Add: called at once (and nothing kept) while a registry exists and has loaded; otherwise it
    // waits for the next load. Resetting the token takes a waiting handler off.
    class LoadResourceEventSource {
    public:
        [[nodiscard]] engine::Subscription Add(LoadResourceDelegate handler) const;
    };
    static constexpr LoadResourceEventSource LoadResourceEvent{};

    static ResourceHolder* Instance();
    bool Loaded() const { return _loaded; }

    // Challenge ranks are pictured per ten: rank 37 shows the picture of 30.
    static int ChallengeRankKey(int rank) { return rank - ((rank % 10) + 10) % 10; }

    // Tests only (the test support's reset of the statics): forgets the waiting handlers.
    static void ResetForTests();

protected:
    void Awake() override;
    // Builds the bundles, runs the waiting handlers and gives the rules catalogue its pictures,
    // and every later catalogue too.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();
    ResourceBundle<int> IdBundle(const Sprites& sprites, const std::string& array) const;
    ResourceBundle<std::string> TypeBundle(const Sprites& sprites, const std::string& array) const;

    void AttachToCatalogue();

    bool _loaded = false;
    ResourcePictures _pictures;
    vorlApp::models::ChangeSubscription _catalogue;
};

} // namespace scene::ui
