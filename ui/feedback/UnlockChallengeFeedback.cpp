/*
 * Connects the popup to its event and the victory sound. The event passes through As, but no data
 * is read from it.
 */
#include "ui/feedback/UnlockChallengeFeedback.h"

#include "core/serverEvent/UnlockChallengeEvent.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

UnlockChallengeFeedback::UnlockChallengeFeedback() : AbstractFeedback(&sound::Sound::VICTORY) {}

AbstractFeedback& UnlockChallengeFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    As<vorlApp::core::serverEvent::UnlockChallengeEvent>(e, TYPE_NAME);
    return *this;
}

} // namespace scene::ui
