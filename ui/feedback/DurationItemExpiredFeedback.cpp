/*
 * Tells the player which duration item has ended and when. The type does double duty: it completes
 * the text key of the item's name and picks the icon once the resource holder calls back.
 */
#include "ui/feedback/DurationItemExpiredFeedback.h"

#include "core/serverEvent/DurationItemExpiredEvent.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

DurationItemExpiredFeedback::DurationItemExpiredFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& DurationItemExpiredFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& expired = As<vorlApp::core::serverEvent::DurationItemExpiredEvent>(e, TYPE_NAME);
    SetData(expired.type, expired.dtEnd);
    return *this;
}

void DurationItemExpiredFeedback::SetData(const std::string& type, engine::DateTime dtEnd)
{
    // Type "vip" would read "shop_items_duration_title_vip"; the bold name is then filled into the
    // header.
    std::string item = StringExtensions::Bold(Localization::Get("shop_items_duration_title_" + type));
    if (titleText)
        titleText->SetText(Localization::Get("durationItemExpired.header", {"type", item}));
    // Formatted in UTC, so the player's own time zone does not shift the time shown.
    std::string end = engine::Culture::Current().FormatDate(dtEnd, engine::Culture::DateStyle::General,
        engine::TimeZoneChoice::Utc);
    if (textText)
        textText->SetText(Localization::Get("durationItemExpired.message", {"dtEnd", end}));
    // The type is copied into the callback, which can run after SetData has returned.
    _iconLoaded = ResourceHolder::LoadResourceEvent.Add([this, type](ResourceHolder& holder) {
        if (itemIcon)
            itemIcon->SetSprite(holder.durationIconsNamed[type]);
    });
}

} // namespace scene::ui
