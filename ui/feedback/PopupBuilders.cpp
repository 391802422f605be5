

/*
 * Builds popups of the feedback queue in code and tells the controller how to make them. The
 * builders here lay out a box, attach the popup component to the box's parent and store pointers
 * to the texts and images that change. OwnPopups pairs builders with type names, PopupRegistry
 * keeps that list for the life of the program, and RegisterPopups hands it to a controller.
 * Registering builds no popup; that happens when a stored builder is called with a parent. The
 * tutorial and message popups have slots of their own on the controller.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/FeedbackController.h"
#include "ui/Translator.h"
#include "ui/feedback/AchievementFeedback.h"
#include "ui/feedback/ChallengeRankUpFeedback.h"
#include "ui/feedback/DurationItemExpiredFeedback.h"
#include "ui/feedback/GroupHofFeedback.h"
#include "ui/feedback/HalloweenRewardFeedback.h"
#include "ui/feedback/HalloweenTokenFeedback.h"
#include "ui/feedback/HappeningEndFeedback.h"
#include "ui/feedback/HappeningStartFeedback.h"
#include "ui/feedback/HappeningWinFeedback.h"
#include "ui/feedback/MessageFeedback.h"
#include "ui/feedback/OutpostRobbedFeedback.h"
#include "ui/feedback/OutpostRobberyFeedback.h"
#include "ui/feedback/PatrolFeedback.h"
#include "ui/feedback/PopupBuilders.h"
#include "ui/feedback/PopupLayout.h"
#include "ui/feedback/QuestDailyFeedback.h"
#include "ui/feedback/QuestFeedback.h"
#include "ui/feedback/RankUpFeedback.h"
#include "ui/feedback/RazziaFeedback.h"
#include "ui/feedback/TransportBlockFeedback.h"
#include "ui/feedback/TutorialFeedback.h"
#include "ui/feedback/UnderAttackFeedback.h"
#include "ui/feedback/UnlockChallengeFeedback.h"
#include "ui/feedback/UnlockUnitFeedback.h"
#include "ui/feedback/UserHofFeedback.h"
#include "ui/feedback/XmasRewardFeedback.h"
#include "ui/feedback/XmasStarFeedback.h"
#include <string>
#include <string_view>
#include "ui/widgets/Widgets.h"

namespace scene::ui {

using widgets::Place;
using namespace popup;

MessageFeedback& BuildMessageFeedback(engine::GameObject& parent)
{
    auto& box = Box("MessageFeedback", parent);
    // The component goes on the box's parent rather than the box, so popup.GetGameObject() covers
    // the box and everything in it. The other builders below do the same.
    auto& popup = box.Parent()->AddComponent<MessageFeedback>();
    popup.text = &TextIn(box, "Text", Place::Stretch(40), 28);
    return popup;
}

UnderAttackFeedback& BuildUnderAttackFeedback(engine::GameObject& parent)
{
    auto& box = Box("UnderAttackFeedback", parent);
    auto& popup = box.Parent()->AddComponent<UnderAttackFeedback>();
    auto& warning = widgets::AddImage(widgets::Rect("Warning", box, {{0, 0.5f}, {0, 0.5f}, {96, 96}, {90, 20}}), "icon_warning");
    warning.SetType(engine::Image::Type::Simple);
    // Taken about its centre, a width of -220 shifted by 70 leaves 110 + 70 = 180 free on the left
    // for the warning icon and 110 - 70 = 40 on the right.
    popup.text = &TextIn(box, "Text", {{0, 0}, {1, 1}, {-220, -110}, {70, 30}}, 28);
    auto& next = widgets::TextButton("Next", box, {{0.5f, 0}, {0.5f, 0}, {240, 64}, {0, 56}}, "", "button_red");
    // The caption comes from a Translator on the button's own Text child. The lookup is
    // dereferenced unchecked, so TextButton has to create such a child.
    next.GetGameObject().GetComponentInChildren<engine::Text>(true)->GetGameObject().AddComponent<Translator>(
        "attackWarning.button.watch");
    // Capturing the popup by reference relies on the button living beneath the popup's object.
    next.OnClick().AddListener([&popup] { popup.ShowBattle(); });
    popup.next = &next;
    return popup;
}

DurationItemExpiredFeedback& BuildDurationItemExpiredFeedback(engine::GameObject& parent)
{
    auto& box = Box("DurationItemExpiredFeedback", parent);
    auto& popup = box.Parent()->AddComponent<DurationItemExpiredFeedback>();
    popup.itemIcon = &IconIn(box, "Icon");
    popup.titleText = &TextIn(box, "Title", HeaderPlace(true), 30, engine::FontStyle::Normal);
    popup.textText = &TextIn(box, "Text", BodyPlace(true), 26);
    return popup;
}

// Its icon and both texts are fixed, so no pointers are stored in the popup: the Translators
// supply the texts by key.
UnlockChallengeFeedback& BuildUnlockChallengeFeedback(engine::GameObject& parent)
{
    auto& box = Box("UnlockChallengeFeedback", parent);
    auto& popup = box.Parent()->AddComponent<UnlockChallengeFeedback>();
    IconIn(box, "Icon", "icon_trophy");
    TextIn(box, "Title", HeaderPlace(true), 32, engine::FontStyle::Bold).GetGameObject().AddComponent<Translator>(
        "challenge.unlocked.header");
    TextIn(box, "Text", BodyPlace(true), 26).GetGameObject().AddComponent<Translator>("challenge.unlocked.message");
    return popup;
}

UnlockUnitFeedback& BuildUnlockUnitFeedback(engine::GameObject& parent)
{
    auto& box = Box("UnlockUnitFeedback", parent);
    auto& popup = box.Parent()->AddComponent<UnlockUnitFeedback>();
    // Places a picture by its offset from the box's centre. The mirrored ones are flipped by a
    // horizontal scale of -1, so one sprite can serve both sides.
    auto picture = [&box](const char* name, engine::Vector2 size, engine::Vector2 position, bool mirrored) -> engine::Image& {
        auto& object = widgets::Rect(name, box, {{0.5f, 0.5f}, {0.5f, 0.5f}, size, position});
        if (mirrored)
            object.GetTransform().SetLocalScale({-1, 1, 1});
        auto& image = widgets::AddImage(object, "empty");
        image.SetType(engine::Image::Type::Simple);
        image.SetPreserveAspect(true);
        return image;
    };
    // The pictures come in pairs at opposite offsets, the icons at -300 and 300 and the units at
    // -110 and 110; move both of a pair to keep the popup symmetrical.
    popup.iconImage = &picture("Icon", {64, 64}, {-300, 70}, false);
    popup.mirroredIcon = &picture("MirroredIcon", {64, 64}, {300, 70}, true);
    popup.titleText = &TextIn(box, "Title", {{0, 1}, {1, 1}, {-240, 60}, {0, -55}}, 32, engine::FontStyle::Bold);
    popup.unitImage = &picture("Unit", {140, 140}, {-110, -40}, false);
    popup.mirroredImage = &picture("MirroredUnit", {140, 140}, {110, -40}, true);
    return popup;
}

// This popup and the group's come from the same HofBox template and differ here only in component
// type and object name.
UserHofFeedback& BuildUserHofFeedback(engine::GameObject& parent)
{
    return HofBox<UserHofFeedback>("UserHofFeedback", parent);
}

GroupHofFeedback& BuildGroupHofFeedback(engine::GameObject& parent)
{
    return HofBox<GroupHofFeedback>("GroupHofFeedback", parent);
}

RankUpFeedback& BuildRankUpFeedback(engine::GameObject& parent)
{
    auto& box = Box("RankUpFeedback", parent);
    auto& popup = box.Parent()->AddComponent<RankUpFeedback>();
    popup.rankIcon = &IconIn(box, "Icon");
    popup.header = &TextIn(box, "Header", HeaderPlace(true), 32, engine::FontStyle::Bold);
    popup.text = &TextIn(box, "Text", BodyPlace(true), 26);
    return popup;
}

RazziaFeedback& BuildRazziaFeedback(engine::GameObject& parent)
{
    auto& box = Box("RazziaFeedback", parent);
    auto& popup = box.Parent()->AddComponent<RazziaFeedback>();
    IconIn(box, "Icon", "icon_skull");
    popup.text = &TextIn(box, "Text", BesideIcon(), 28);
    return popup;
}

AchievementFeedback& BuildAchievementFeedback(engine::GameObject& parent)
{
    auto& box = Box("AchievementFeedback", parent);
    auto& popup = box.Parent()->AddComponent<AchievementFeedback>();
    popup.icon = &IconIn(box, "Icon");
    popup.header = &TextIn(box, "Header", HeaderPlace(true), 32, engine::FontStyle::Bold);
    // Taken about its centre, this leaves (ICON + 80) / 2 + ICON / 2 = ICON + 40 on the left,
    // clear of the icon, and 40 on the right.
    popup.description = &TextIn(box, "Description", {{0, 0}, {1, 1}, {-ICON - 80, -150}, {ICON / 2, 5}}, 26);
    popup.points = &TextIn(box, "Points", {{0.5f, 0}, {0.5f, 0}, {200, 44}, {ICON / 2 - 110, 48}}, 26, engine::FontStyle::Bold);
    // Points and coins share a row centred on ICON / 2. Their centres are 220 apart and each is
    // 200 wide, which leaves a gap of 20.
    auto& reward = widgets::Rect("Coins", box, {{0.5f, 0}, {0.5f, 0}, {200, 44}, {ICON / 2 + 110, 48}});
    auto& coin = widgets::Rect("Icon", reward, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {20, 0}});
    widgets::AddImage(coin, "coin").SetType(engine::Image::Type::Simple);
    // Holds the coin's game object rather than its image, so the popup can address the picture
    // apart from the coins text.
    popup.coinsIcon = &coin;
    popup.coins = &TextIn(reward, "Text", {{0, 0}, {1, 1}, {-50, 0}, {25, 0}}, 26, engine::FontStyle::Bold);
    popup.coins->SetAlignment(engine::TextAnchor::MiddleLeft);
    return popup;
}

TutorialFeedback& BuildTutorialFeedback(engine::GameObject& parent)
{
    auto& box = Box("TutorialFeedback", parent);
    auto& popup = box.Parent()->AddComponent<TutorialFeedback>();
    popup.guy = &IconIn(box, "Guy", "tutorial_guy").GetGameObject();
    auto& girl = IconIn(box, "Girl", "tutorial_girl").GetGameObject();
    // Both figures are placed by the same IconIn call, so one of them has to start hidden; until
    // the popup changes that, the guy shows.
    girl.SetActive(false);
    popup.girl = &girl;
    popup.text = &TextIn(box, "Text", BesideIcon(), 28);
    return popup;
}

namespace {

// Lists the popups that are looked up by type name. A new one needs a line here, or RegisterPopups
// will not put its builder among the templates.
std::vector<std::pair<std::string, FeedbackController::PopupBuilder>> OwnPopups()
{
    std::vector<std::pair<std::string, FeedbackController::PopupBuilder>> popups;
    // T is deduced from the builder's return type, so name and builder cannot be mismatched:
    // &BuildRazziaFeedback gives T = RazziaFeedback and the key RazziaFeedback::TYPE_NAME. T must
    // derive from AbstractFeedback, because the wrapper returns it as that base.
    auto add = [&popups]<class T>(T& (*build)(engine::GameObject&)) {
        // The function pointer is captured by value, since the parameter is gone once add returns
        // while the wrapper lives on in the list.
        popups.emplace_back(T::TYPE_NAME, [build](engine::GameObject& parent) -> AbstractFeedback& { return build(parent); });
    };
    add(&BuildUnderAttackFeedback);
    add(&BuildDurationItemExpiredFeedback);
    add(&BuildUnlockChallengeFeedback);
    add(&BuildUnlockUnitFeedback);
    add(&BuildUserHofFeedback);
    add(&BuildRankUpFeedback);
    add(&BuildRazziaFeedback);
    add(&BuildAchievementFeedback);
    add(&BuildGroupHofFeedback);
    add(&BuildQuestFeedback);
    add(&BuildQuestDailyFeedback);
    add(&BuildXmasStarFeedback);
    add(&BuildXmasRewardFeedback);
    add(&BuildHalloweenTokenFeedback);
    add(&BuildHalloweenRewardFeedback);
    add(&BuildHappeningStartFeedback);
    add(&BuildHappeningEndFeedback);
    add(&BuildHappeningWinFeedback);
    add(&BuildChallengeRankUpFeedback);
    add(&BuildPatrolFeedback);
    add(&BuildOutpostRobberyFeedback);
    add(&BuildOutpostRobbedFeedback);
    add(&BuildTransportBlockFeedback);
    return popups;
}

} // namespace

// The registry is created on the first call and shared by all later ones, which avoids depending
// on the initialization order of globals.
engine::Registry<FeedbackController::PopupBuilder>& FeedbackController::PopupRegistry()
{
    static engine::Registry<PopupBuilder> registry{"popups", "ui", OwnPopups()};
    return registry;
}

// Reads the registry's entries once, at this call, so popups added to it later are not put into a
// controller that is already set up.
void RegisterPopups(FeedbackController& controller)
{
    for (const auto& entry : FeedbackController::PopupRegistry().Entries())
        controller.templates.emplace(entry.tag, entry.value);
    controller.tutorialTemplate = &BuildTutorialFeedback;
    // A message popup takes its text and callback directly instead of a server event, and
    // MessageFeedback is a plain Component, not an AbstractFeedback, so it cannot go through the
    // type name list.
    controller.messageTemplate = [](engine::GameObject& parent, const std::string& message,
                                     FeedbackController::Callback callback) -> engine::GameObject& {
        MessageFeedback& popup = BuildMessageFeedback(parent);
        // The callback is stored only after the popup is built. An OnEnable during building would
        // find it empty and skip it, so it runs at a later enabling.
        popup.SetData(message, std::move(callback));
        return popup.GetGameObject();
    };
}

} // namespace scene::ui
