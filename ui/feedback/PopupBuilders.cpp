#include "ui/feedback/PopupBuilders.h"

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/FeedbackController.h"
#include "ui/Translator.h"
#include "ui/feedback/AchievementFeedback.h"
#include "ui/feedback/DurationItemExpiredFeedback.h"
#include "ui/feedback/GroupHofFeedback.h"
#include "ui/feedback/MessageFeedback.h"
#include "ui/feedback/RankUpFeedback.h"
#include "ui/feedback/RazziaFeedback.h"
#include "ui/feedback/UnderAttackFeedback.h"
#include "ui/feedback/UnlockChallengeFeedback.h"
#include "ui/feedback/UnlockUnitFeedback.h"
#include "ui/feedback/UserHofFeedback.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {
namespace {

using widgets::Place;

// Dark text on the paper of the frame.
constexpr engine::Color INK{0.17f, 0.13f, 0.09f, 1};
constexpr engine::Vector2 BOX{760, 250};
constexpr float ICON = 150;

// The popup's root with its box; the content goes into the box.
engine::GameObject& Box(const char* name, engine::GameObject& parent)
{
    auto& root = widgets::Rect(name, parent, Place::Stretch());
    auto& box = widgets::Rect("Box", root, Place::Center(BOX, {0, 150}));
    widgets::AddImage(box, "window_frame");
    return box;
}

engine::Text& TextIn(engine::GameObject& box, const char* name, const Place& place, int size,
    engine::FontStyle style = engine::FontStyle::Normal)
{
    auto& text = widgets::AddText(widgets::Rect(name, box, place), "", size, engine::TextAnchor::MiddleCenter, INK);
    text.SetSupportRichText(true);
    text.SetFontStyle(style);
    return text;
}

// The top line of a box, right of an icon when there is one.
Place HeaderPlace(bool icon)
{
    float left = icon ? ICON + 40 : 40;
    return {{0, 1}, {1, 1}, {-left - 40, 60}, {(left - 40) / 2, -56}};
}

// Under the header.
Place BodyPlace(bool icon)
{
    float left = icon ? ICON + 40 : 40;
    return {{0, 0}, {1, 1}, {-left - 40, -110}, {(left - 40) / 2, -30}};
}

// Left of the text; "empty" until the popup sets its picture.
engine::Image& IconIn(engine::GameObject& box, const char* name, std::string_view sprite = "empty")
{
    auto& image = widgets::AddImage(widgets::Rect(name, box, {{0, 0.5f}, {0, 0.5f}, {ICON, ICON}, {30 + ICON / 2, 0}}), sprite);
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

} // namespace

MessageFeedback& BuildMessageFeedback(engine::GameObject& parent)
{
    auto& box = Box("MessageFeedback", parent);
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
    popup.text = &TextIn(box, "Text", {{0, 0}, {1, 1}, {-220, -110}, {70, 30}}, 28);
    auto& next = widgets::TextButton("Next", box, {{0.5f, 0}, {0.5f, 0}, {240, 64}, {0, 56}}, "", "button_red");
    next.GetGameObject().GetComponentInChildren<engine::Text>(true)->GetGameObject().AddComponent<Translator>(
        "attackWarning.button.watch");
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
    auto picture = [&box](const char* name, engine::Vector2 size, engine::Vector2 position, bool mirrored) -> engine::Image& {
        auto& object = widgets::Rect(name, box, {{0.5f, 0.5f}, {0.5f, 0.5f}, size, position});
        if (mirrored)
            object.GetTransform().SetLocalScale({-1, 1, 1});
        auto& image = widgets::AddImage(object, "empty");
        image.SetType(engine::Image::Type::Simple);
        image.SetPreserveAspect(true);
        return image;
    };
    popup.iconImage = &picture("Icon", {64, 64}, {-300, 70}, false);
    popup.mirroredIcon = &picture("MirroredIcon", {64, 64}, {300, 70}, true);
    popup.titleText = &TextIn(box, "Title", {{0, 1}, {1, 1}, {-240, 60}, {0, -55}}, 32, engine::FontStyle::Bold);
    popup.unitImage = &picture("Unit", {140, 140}, {-110, -40}, false);
    popup.mirroredImage = &picture("MirroredUnit", {140, 140}, {110, -40}, true);
    return popup;
}

namespace {

// "Message", "Amount" with its coin, and the place badges.
template<class T>
T& BuildHofFeedback(const char* name, engine::GameObject& parent)
{
    auto& box = Box(name, parent);
    auto& popup = box.Parent()->AddComponent<T>();
    auto badge = [&box](const char* badgeName, const char* caption) -> engine::GameObject& {
        auto& object = widgets::Rect(badgeName, box, {{0, 0.5f}, {0, 0.5f}, {ICON, ICON}, {30 + ICON / 2, 0}});
        widgets::AddImage(object, "icon_medal").SetType(engine::Image::Type::Simple);
        auto& place = widgets::Label(object, caption, 34, engine::TextAnchor::MiddleCenter, INK);
        place.SetFontStyle(engine::FontStyle::Bold);
        object.SetActive(false);
        return object;
    };
    popup.first = &badge("First", "1");
    popup.second = &badge("Second", "2");
    popup.third = &badge("Third", "3");
    popup.topten = &badge("TopTen", "10");
    popup.message = &TextIn(box, "Message", {{0, 0}, {1, 1}, {-ICON - 80, -100}, {ICON / 2, 30}}, 26);
    auto& amount = widgets::Rect("Amount", box, {{0.5f, 0}, {0.5f, 0}, {260, 48}, {ICON / 2, 50}});
    widgets::AddImage(widgets::Rect("Coin", amount, {{0, 0.5f}, {0, 0.5f}, {44, 44}, {22, 0}}), "coin")
        .SetType(engine::Image::Type::Simple);
    popup.amount = &TextIn(amount, "Text", {{0, 0}, {1, 1}, {-54, 0}, {27, 0}}, 30, engine::FontStyle::Bold);
    popup.amount->SetAlignment(engine::TextAnchor::MiddleLeft);
    return popup;
}

} // namespace

UserHofFeedback& BuildUserHofFeedback(engine::GameObject& parent)
{
    return BuildHofFeedback<UserHofFeedback>("UserHofFeedback", parent);
}

GroupHofFeedback& BuildGroupHofFeedback(engine::GameObject& parent)
{
    return BuildHofFeedback<GroupHofFeedback>("GroupHofFeedback", parent);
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
    popup.text = &TextIn(box, "Text", {{0, 0}, {1, 1}, {-ICON - 80, -60}, {ICON / 2, 0}}, 28);
    return popup;
}

AchievementFeedback& BuildAchievementFeedback(engine::GameObject& parent)
{
    auto& box = Box("AchievementFeedback", parent);
    auto& popup = box.Parent()->AddComponent<AchievementFeedback>();
    popup.icon = &IconIn(box, "Icon");
    popup.header = &TextIn(box, "Header", HeaderPlace(true), 32, engine::FontStyle::Bold);
    popup.description = &TextIn(box, "Description", {{0, 0}, {1, 1}, {-ICON - 80, -150}, {ICON / 2, 5}}, 26);
    popup.points = &TextIn(box, "Points", {{0.5f, 0}, {0.5f, 0}, {200, 44}, {ICON / 2 - 110, 48}}, 26, engine::FontStyle::Bold);
    auto& reward = widgets::Rect("Coins", box, {{0.5f, 0}, {0.5f, 0}, {200, 44}, {ICON / 2 + 110, 48}});
    auto& coin = widgets::Rect("Icon", reward, {{0, 0.5f}, {0, 0.5f}, {40, 40}, {20, 0}});
    widgets::AddImage(coin, "coin").SetType(engine::Image::Type::Simple);
    popup.coinsIcon = &coin;
    popup.coins = &TextIn(reward, "Text", {{0, 0}, {1, 1}, {-50, 0}, {25, 0}}, 26, engine::FontStyle::Bold);
    popup.coins->SetAlignment(engine::TextAnchor::MiddleLeft);
    return popup;
}

void RegisterPopups(FeedbackController& controller)
{
    auto add = [&controller]<class T>(T& (*build)(engine::GameObject&)) {
        controller.templates[T::TYPE_NAME] = [build](engine::GameObject& parent) -> AbstractFeedback& { return build(parent); };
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
    controller.messageTemplate = [](engine::GameObject& parent, const std::string& message,
                                     FeedbackController::Callback callback) -> engine::GameObject& {
        MessageFeedback& popup = BuildMessageFeedback(parent);
        popup.SetData(message, std::move(callback));
        return popup.GetGameObject();
    };
}

} // namespace scene::ui
