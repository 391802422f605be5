/*
 * Runs the training window around the skill editor: it opens with no unit selected, passes a
 * picked unit on to the editor, and closes only after dropping unsaved edits.
 */
#include "town/units/Training.h"

#include "town/units/SkillManager.h"
#include "town/units/TrainingUnit.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::town {

void Training::OnEnable()
{
    scene::ui::OverlayController::OfferHints({"noGym"});
    scene::sound::Sound::WINDOW_OPEN.Play();
    Reset();
}

void Training::ActivateUnit(TrainingUnit& unit)
{
    if (SkillManager* manager = skillManager.Get())
        manager->Enable(unit);
}

void Training::Reset()
{
    if (SkillManager* manager = skillManager.Get())
        manager->Disable();
}

void Training::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (SkillManager* manager = skillManager.Get())
        manager->OnRevertAllClick();
    FullscreenWindow::Hide();
}

// Only deselects the unit; unsaved edits stay in the editor's copy, unlike on closing.
void Training::OnResetClick()
{
    scene::sound::Sound::BUTTON.Play();
    Reset();
}

} // namespace vorlApp::town
