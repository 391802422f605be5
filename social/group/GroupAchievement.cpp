/*
 * Binds an achievement icon to its catalogue record and shows the stored title and text on a tap.
 * Callers filter ids with IsKnown first, as Init has nothing to show for a missing record.
 */
#include "social/group/GroupAchievement.h"

#include "base/Debug.h"
#include "engine/ui/Image.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

bool GroupAchievement::IsKnown(int acvID)
{
    auto catalogue = models::Constants::instance();
    if (catalogue && catalogue->achievements.Contains(acvID))
        return true;
    core::Debug::LogWarning("group: the achievement " + std::to_string(acvID) + " is not in the rules catalogue; it is left out");
    return false;
}

void GroupAchievement::Init(int acvID, int currentStage)
{
    auto catalogue = models::Constants::instance();
    const auto* record = catalogue ? catalogue->achievements.Find(acvID) : nullptr;
    // Returning here leaves the title, text and picture as they were.
    if (!record)
        return;
    _title = record->GetTitle();
    _text = record->GetDescription(currentStage);
    // The callback uses this component, so its subscription is kept as a member; a later Init
    // replaces it with the one for the new icon.
    _picture = record->GetIcon([this](const models::Picture& picture) {
        if (engine::Image* image = icon.Get())
            image->SetSprite(picture);
    });
}

void GroupAchievement::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    scene::ui::Dialog::Show(_title, _text, models::Localization::Get("close"));
}

} // namespace vorlApp::social
