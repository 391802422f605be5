/*
 * Puts a tutorial step on screen and plays its sound on activation.
 */
#include "ui/feedback/TutorialFeedback.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/sound/Sound.h"
#include "ui/tutorial/ATutorialStep.h"

namespace scene::ui {

void TutorialFeedback::SetData(vorlApp::tutorial::ATutorialStep& step)
{
    if (text)
        text->SetText(step.text());
    // Must be set before SetActive below, because OnEnable reads it.
    _silent = step.noSound();
    step.Continue();
    GetGameObject().SetActive(true);
    // One flag drives both speakers, so they are never both switched on here.
    if (guy)
        guy->SetActive(!step.useFemaleSpeaker());
    if (girl)
        girl->SetActive(step.useFemaleSpeaker());
}

void TutorialFeedback::OnEnable()
{
    if (!_silent)
        sound::Sound::FEEDBACK.Play();
}

} // namespace scene::ui
