/*
 * Turns a reward, given as class, type and count, into a line of text and a picture. SetData
 * builds the line first, then subscribes to the resource holder, whose callback chooses the
 * picture by the same class and type. The event prefix and the town flag from the constructor
 * decide which texts are read and which classes are accepted.
 */
#include "ui/feedback/ASeasonRewardFeedback.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {
namespace {

using vorlApp::models::Localization;

std::string Value(const std::string& text)
{
    return StringExtensions::Color(StringExtensions::Bold(text), StringExtensions::BLUE);
}

std::string Hint(const std::string& key)
{
    return StringExtensions::Size(StringExtensions::Italic(Localization::Get(key)), 24);
}

// The whole text has to be a number: "12" gives 12, while "", "12a", "+12" and a value too large
// for int give nullopt.
std::optional<int> Number(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string AvatarItemName(const std::string& type)
{
    auto con = vorlApp::models::Models::con();
    std::optional<int> id = Number(type);
    // No catalogue, a type that is not a number and an unknown id all give null here and end in
    // the same log entry and fallback.
    const auto* item = con && id ? con->avatarItems.Find(*id) : nullptr;
    // The catalogue's names and the event's type are shown as written, never read as rich text.
    if (item)
        return StringExtensions::Literal(item->name);
    vorlApp::core::Debug::LogError("avatar item '" + type + "' of the reward is not in the catalogue");
    return StringExtensions::Literal(type);
}

} // namespace

// The two strings are kept as pointers, not copied, so they must outlive the popup, as string
// literals do.
ASeasonRewardFeedback::ASeasonRewardFeedback(const char* event, const char* reward, bool townRewards)
    : AbstractFeedback(&sound::Sound::FEEDBACK), _event(event), _reward(reward), _townRewards(townRewards)
{
}

void ASeasonRewardFeedback::SetData(const std::string& clazz, const std::string& type, int num)
{
    // An unsupported class throws here, before the text or the subscription has been touched.
    std::string line = Line(clazz, type, num);
    if (text)
        text->SetText(line);
    // Class and type are captured by value, since the callback may run after the caller's strings
    // are gone.
    _pictureLoaded = ResourceHolder::LoadResourceEvent.Add([this, clazz, type](ResourceHolder& holder) {
        if (image)
            image->SetSprite(RewardPicture(holder, clazz, type));
    });
}

std::string ASeasonRewardFeedback::Line(const std::string& clazz, const std::string& type, int num) const
{
    // With the event "xmasEvent", a booster of type "speed" reads "xmasEvent.reward.booster" and
    // takes its name from "booster_speed_title". Only boosters show the count.
    const std::string prefix = std::string(_event) + ".reward.";
    const std::string key = prefix + clazz;
    if (clazz == "booster")
        return Localization::Get(key, {"name", Value(Localization::Get("booster_" + type + "_title")), "num",
            Value(std::to_string(num))});
    if (clazz == "duration")
        return Localization::Get(key, {"name", Value(Localization::Get("shop_items_duration_title_" + type))});
    if (clazz == "avatar")
        return Localization::Get(key, {"name", Value(AvatarItemName(type)), "hint", Hint(key + ".hint")});
    // For an event without town rewards, decorations and bike items pass both tests and reach the
    // throw below.
    if (_townRewards && clazz == "decoration")
        return Localization::Get(key, {"reward", Value(Localization::Get(key + "_" + type + ".details")), "hint",
            Hint(key + ".hint")});
    if (_townRewards && clazz == "bikeItem")
        return Localization::Get(key, {"reward", Value(Localization::Get(key + ".details"))});
    throw std::invalid_argument(std::string(_reward) + ": class '" + clazz + "' not supported");
}

std::shared_ptr<const engine::Sprite> ASeasonRewardFeedback::RewardPicture(const ResourceHolder& holder,
    const std::string& clazz, const std::string& type)
{
    if (clazz == "booster")
        return holder.boosterIconsNamed[type];
    if (clazz == "duration")
        return holder.durationIconsNamed[type];
    // An avatar whose type is not a number falls through to the picture of its class, "avatar".
    if (std::optional<int> id = Number(type); clazz == "avatar" && id)
        return holder.avatarIconsNamed[*id];
    return holder.rewardImagesNamed[clazz];
}

} // namespace scene::ui
