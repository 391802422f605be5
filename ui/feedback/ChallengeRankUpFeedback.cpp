/*
 * Shows the new challenge rank as a number and as the bonus in the text, then subscribes to the
 * resource holder for the rank's picture. Text references the layout leaves unset are skipped.
 */
#include "ui/feedback/ChallengeRankUpFeedback.h"

#include <string>

#include "core/serverEvent/ChallengeRankUpEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

using vorlApp::models::Localization;

ChallengeRankUpFeedback::ChallengeRankUpFeedback() : AbstractFeedback(&sound::Sound::FEEDBACK) {}

AbstractFeedback& ChallengeRankUpFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::ChallengeRankUpEvent>(e, TYPE_NAME).newRank);
    return *this;
}

void ChallengeRankUpFeedback::SetData(int newRank)
{
    if (titleText)
        titleText->SetText(Localization::Get("challenge.rankUp"));
    if (bonusText)
        bonusText->SetText(Localization::Get("challenge.rankBonus", {"bonus", newRank}));
    if (rankText)
        rankText->SetText(std::to_string(newRank));
    // Integer division drops the last digit: 45 / 10 * 10 is 40, and ranks 1 to 9 give 0. The
    // callback gets the result by value.
    const int tens = newRank / 10 * 10;
    _iconLoaded = ResourceHolder::LoadResourceEvent.Add([this, tens](ResourceHolder& holder) {
        if (rankIcon)
            rankIcon->SetSprite(holder.challengeRanksNamed[tens]);
    });
}

} // namespace scene::ui
