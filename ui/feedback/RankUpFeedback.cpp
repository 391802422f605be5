#include "ui/feedback/RankUpFeedback.h"

#include <string>

#include "core/serverEvent/RankUpEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

using vorlApp::models::Localization;

RankUpFeedback::RankUpFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& RankUpFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::RankUpEvent>(e, TYPE_NAME).newRank);
    return *this;
}

void RankUpFeedback::SetData(int newRank)
{
    _iconLoaded = ResourceHolder::LoadResourceEvent.Add([this, newRank](ResourceHolder& holder) {
        if (rankIcon)
            rankIcon->SetSprite(holder.ranksNamed[newRank]);
    });
    if (header)
        header->SetText(Localization::Get("rankUp.header", {"rank", Localization::Get("rank_" + std::to_string(newRank))}));
    auto user = vorlApp::models::Models::user();
    if (text)
        text->SetText(Localization::Get("rankUp.message", {"name", StringExtensions::Literal(user ? user->name() : "")}));
}

} // namespace scene::ui
