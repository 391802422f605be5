/*
 * Answers the middle left buttons by playing the click and opening the matching view. Units opens
 * as a window, while group, quests and training go through ShowFullscreen.
 */
#include "ui/hud/MainHudMiddleLeftController.h"

#include "ui/HeadUpDisplayController.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void MainHudMiddleLeftController::OnUnitsClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowWindow("barracks");
}

void MainHudMiddleLeftController::OnDefenseClick()
{
    sound::Sound::BUTTON.Play();
    // Defense belongs to the HUD controller, not to HudActions; without a current one only the
    // sound plays.
    if (HeadUpDisplayController* hud = HeadUpDisplayController::Current())
        hud->ShowDefense();
}

void MainHudMiddleLeftController::OnGroupClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowFullscreen("group");
}

void MainHudMiddleLeftController::OnQuestsClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowFullscreen("quests");
}

void MainHudMiddleLeftController::OnTrainingClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowFullscreen("training");
}

} // namespace scene::ui
