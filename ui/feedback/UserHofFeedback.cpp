#include "ui/feedback/UserHofFeedback.h"

#include "core/serverEvent/UserHofEvent.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

UserHofFeedback::UserHofFeedback() : AbstractFeedback(&sound::Sound::VICTORY) {}

AbstractFeedback& UserHofFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& hof = As<vorlApp::core::serverEvent::UserHofEvent>(e, TYPE_NAME);
    SetData(hof.place, hof.coins, hof.messageID);
    return *this;
}

void UserHofFeedback::SetData(int place, int coins, const std::string& messageID)
{
    if (message)
        message->SetText(vorlApp::models::Localization::Get(messageID, {"coins", coins}));
    if (amount)
        amount->SetText(engine::Culture::Current().FormatNumber(coins, "N0"));
    engine::WeakRef<engine::GameObject>& badge = place == 1 ? first : place == 2 ? second : place == 3 ? third : topten;
    if (badge)
        badge->SetActive(true);
}

} // namespace scene::ui
