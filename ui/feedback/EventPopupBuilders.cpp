/*
 * Builds the object trees of the event popups in code and hands each popup component the texts,
 * images and objects it will fill. The component sits on the root object and the visible parts lie
 * in a child box. Popups of the same shape share a template: an icon with one text, a quest box,
 * or a season reward box built on the first. The builders set layout and fixed sprites only; texts
 * that depend on an event are filled in later by the popup.
 */
#include "ui/feedback/PopupBuilders.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/feedback/ChallengeRankUpFeedback.h"
#include "ui/feedback/HalloweenRewardFeedback.h"
#include "ui/feedback/HalloweenTokenFeedback.h"
#include "ui/feedback/HappeningEndFeedback.h"
#include "ui/feedback/HappeningStartFeedback.h"
#include "ui/feedback/HappeningWinFeedback.h"
#include "ui/feedback/OutpostRobbedFeedback.h"
#include "ui/feedback/OutpostRobberyFeedback.h"
#include "ui/feedback/PatrolFeedback.h"
#include "ui/feedback/PopupLayout.h"
#include "ui/feedback/QuestDailyFeedback.h"
#include "ui/feedback/QuestFeedback.h"
#include "ui/feedback/TransportBlockFeedback.h"
#include "ui/feedback/XmasRewardFeedback.h"
#include "ui/feedback/XmasStarFeedback.h"
#include "ui/widgets/AvatarLogo.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {

using widgets::Place;
using namespace popup;

namespace {

// A picture left of one text filling the rest of the box.
template<class T>
T& IconAndText(const char* name, engine::GameObject& parent, std::string_view sprite, engine::WeakRef<engine::Text> T::*field,
    const char* textName, int size = 28)
{
    // Box returns the inner box, not the popup's root. The component goes on the box's parent,
    // which is why later lookups from the popup start with "Box".
    auto& box = Box(name, parent);
    auto& popup = box.Parent()->AddComponent<T>();
    IconIn(box, "Icon", sprite);
    // The field is a pointer to member, so one template can fill a reference called text in one
    // popup and message in another.
    popup.*field = &TextIn(box, textName, BesideIcon(), size);
    return popup;
}

// A short text on a dark plate over the bottom of the icon.
engine::Text& OverIcon(engine::GameObject& box, const char* name, int size)
{
    // Positions are those of the centre. The plate is 40 high, so its centre lies 20 above the
    // icon's lower edge and the two bottom edges meet; with an ICON of 100 it would cover -50 to
    // -10 from the middle of the box.
    auto& plate = widgets::Rect(name, box, {{0, 0.5f}, {0, 0.5f}, {ICON, 40}, {30 + ICON / 2, -ICON / 2 + 20}});
    widgets::AddImage(plate, "white", {0, 0, 0, 0.55f});
    auto& text = TextIn(plate, "Text", Place::Stretch(), size, engine::FontStyle::Bold);
    text.SetColor(engine::Color::WHITE);
    return text;
}

// T must have the reference fields of AQuestFeedback, all of which are set here; extras of a
// single popup are added by its own builder.
template<class T>
T& QuestBox(const char* name, engine::GameObject& parent)
{
    auto& box = Box(name, parent);
    auto& popup = box.Parent()->AddComponent<T>();
    popup.icon = &IconIn(box, "Icon");
    // The title alone fills the box while the layout gives no description.
    popup.header = &TextIn(box, "Header", BesideIcon(), 30, engine::FontStyle::Bold);
    popup.description = &TextIn(box, "Description", BodyPlace(true), 26);
    // The reward row stays hidden while the layout has nothing to put there.
    auto& spacer = widgets::Rect("RewardSpacer", box, {{0.5f, 0}, {0.5f, 0}, {300, 44}, {ICON / 2, 48}});
    spacer.SetActive(false);
    popup.rewardSpacer = &spacer;
    auto& rewardIcon = widgets::AddImage(widgets::Rect("RewardIcon", spacer, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {20, 0}}), "icon_gift");
    rewardIcon.SetType(engine::Image::Type::Simple);
    popup.rewardIcon = &rewardIcon;
    // The text stretches with the row but is 50 narrower and shifted right by 25, so in the row of
    // 300 it runs from 50 to 300. The icon takes 0 to 40, which leaves a gap of 10.
    popup.rewardText = &TextIn(spacer, "RewardText", {{0, 0}, {1, 1}, {-50, 0}, {25, 0}}, 26, engine::FontStyle::Bold);
    return popup;
}

} // namespace

PatrolFeedback& BuildPatrolFeedback(engine::GameObject& parent)
{
    return IconAndText<PatrolFeedback>("PatrolFeedback", parent, "icon_defense", &PatrolFeedback::text, "Text");
}

OutpostRobberyFeedback& BuildOutpostRobberyFeedback(engine::GameObject& parent)
{
    return IconAndText<OutpostRobberyFeedback>("OutpostRobberyFeedback", parent, "icon_warning",
        &OutpostRobberyFeedback::message, "Message");
}

OutpostRobbedFeedback& BuildOutpostRobbedFeedback(engine::GameObject& parent)
{
    return IconAndText<OutpostRobbedFeedback>("OutpostRobbedFeedback", parent, "icon_skull", &OutpostRobbedFeedback::message,
        "Message");
}

TransportBlockFeedback& BuildTransportBlockFeedback(engine::GameObject& parent)
{
    return IconAndText<TransportBlockFeedback>("TransportBlockFeedback", parent, "icon_lock", &TransportBlockFeedback::message,
        "Message");
}

ChallengeRankUpFeedback& BuildChallengeRankUpFeedback(engine::GameObject& parent)
{
    // Built by hand because it needs four references, while IconAndText fills only one.
    auto& box = Box("ChallengeRankUpFeedback", parent);
    auto& popup = box.Parent()->AddComponent<ChallengeRankUpFeedback>();
    popup.rankIcon = &IconIn(box, "Icon");
    popup.rankText = &OverIcon(box, "Rank", 30);
    popup.titleText = &TextIn(box, "Title", HeaderPlace(true), 32, engine::FontStyle::Bold);
    popup.bonusText = &TextIn(box, "Bonus", BodyPlace(true), 26);
    return popup;
}

QuestFeedback& BuildQuestFeedback(engine::GameObject& parent)
{
    return QuestBox<QuestFeedback>("QuestFeedback", parent);
}

QuestDailyFeedback& BuildQuestDailyFeedback(engine::GameObject& parent)
{
    auto& popup = QuestBox<QuestDailyFeedback>("QuestDailyFeedback", parent);
    // QuestBox returns the popup and not its box, so the box is found again by name; renaming that
    // object would break this line.
    popup.iconTimerText = &OverIcon(popup.GetGameObject().GetTransform().Find("Box")->GetGameObject(), "Timer", 24);
    return popup;
}

XmasStarFeedback& BuildXmasStarFeedback(engine::GameObject& parent)
{
    return IconAndText<XmasStarFeedback>("XmasStarFeedback", parent, "icon_xmas_star", &XmasStarFeedback::text, "Text", 26);
}

namespace {

// T needs a text and an image reference, as ASeasonRewardFeedback has.
template<class T>
T& SeasonRewardBox(const char* name, engine::GameObject& parent)
{
    // The sprite "empty" only holds the place until the popup's resource callback sets the
    // reward's picture.
    auto& popup = IconAndText<T>(name, parent, "empty", &T::text, "Text", 26);
    // IconAndText does not hand out the icon it makes, so it is fetched by path; "Box/Icon" must
    // match the names given there.
    popup.image = popup.GetGameObject().GetTransform().Find("Box/Icon")->GetGameObject().template GetComponent<engine::Image>();
    return popup;
}

} // namespace

XmasRewardFeedback& BuildXmasRewardFeedback(engine::GameObject& parent)
{
    return SeasonRewardBox<XmasRewardFeedback>("XmasRewardFeedback", parent);
}

HalloweenRewardFeedback& BuildHalloweenRewardFeedback(engine::GameObject& parent)
{
    return SeasonRewardBox<HalloweenRewardFeedback>("HalloweenRewardFeedback", parent);
}

HalloweenTokenFeedback& BuildHalloweenTokenFeedback(engine::GameObject& parent)
{
    auto& box = Box("HalloweenTokenFeedback", parent);
    auto& popup = box.Parent()->AddComponent<HalloweenTokenFeedback>();
    // Makes one cell and returns its text for the count. In the 190 high cell the icon takes the
    // upper 120 and the text the lower 60, with 10 between them.
    auto token = [&box](const char* name, float x, std::string_view sprite) -> engine::Text& {
        auto& cell = widgets::Rect(name, box, {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 190}, {x, 0}});
        auto& icon = widgets::AddImage(widgets::Rect("Icon", cell, {{0.5f, 1}, {0.5f, 1}, {120, 120}, {0, -60}}), sprite);
        icon.SetType(engine::Image::Type::Simple);
        icon.SetPreserveAspect(true);
        return TextIn(cell, "Text", {{0, 0}, {1, 0}, {0, 60}, {0, 30}}, 40, engine::FontStyle::Bold);
    };
    // Cells 200 wide at steps of 220 stay 20 apart: -320 to -120, -100 to 100 and 120 to 320.
    popup.spiders = &token("Spiders", -220, "icon_spider");
    popup.bats = &token("Bats", 0, "icon_bat");
    popup.pumpkins = &token("Pumpkins", 220, "icon_pumpkin");
    return popup;
}

HappeningStartFeedback& BuildHappeningStartFeedback(engine::GameObject& parent)
{
    return IconAndText<HappeningStartFeedback>("HappeningStartFeedback", parent, "icon_ranking",
        &HappeningStartFeedback::message, "Message", 24);
}

HappeningEndFeedback& BuildHappeningEndFeedback(engine::GameObject& parent)
{
    auto& box = Box("HappeningEndFeedback", parent);
    auto& popup = box.Parent()->AddComponent<HappeningEndFeedback>();
    // An empty holder on the left side, ICON wide and high, that takes the winner's logo in place
    // of a fixed icon.
    auto& place = widgets::Rect("Winner", box, {{0, 0.5f}, {0, 0.5f}, {ICON, ICON}, {30 + ICON / 2, 0}});
    auto& logo = engine::Object::Instantiate(AvatarLogo::Template(), &place);
    // Each axis is scaled by itself, so the logo fills the ICON square whatever its own
    // proportions: a side of 200 with an ICON of 100 would get 0.5.
    logo.GetTransform().SetLocalScale({ICON / AvatarLogo::SIZE.x, ICON / AvatarLogo::SIZE.y, 1});
    popup.winnerLogo = logo.GetComponent<AvatarLogo>();
    popup.message = &TextIn(box, "Message", BesideIcon(), 24);
    return popup;
}

HappeningWinFeedback& BuildHappeningWinFeedback(engine::GameObject& parent)
{
    return HofBox<HappeningWinFeedback>("HappeningWinFeedback", parent);
}

} // namespace scene::ui
