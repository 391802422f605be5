/*
 * Writes the message and the coins of a hall of fame popup, then switches on the one badge that
 * fits the place; references the layout leaves unset are skipped.
 */
#include "ui/feedback/AHofFeedback.h"

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

AHofFeedback::AHofFeedback() : AbstractFeedback(&sound::Sound::VICTORY) {}

void AHofFeedback::SetData(int place, int coins, const std::string& messageID)
{
    if (message)
        message->SetText(vorlApp::models::Localization::Get(messageID, {"coins", coins}));
    if (amount)
        amount->SetText(engine::Culture::Current().FormatNumber(coins, "N0"));
    ShowBadge(place);
}

void AHofFeedback::ShowBadge(int place)
{
    // Places 1 to 3 have their own badge; 4 and above, but also 0 or less, get topten.
    engine::WeakRef<engine::GameObject>& badge = place == 1 ? first : place == 2 ? second : place == 3 ? third : topten;
    if (badge)
        badge->SetActive(true);
}

} // namespace scene::ui
