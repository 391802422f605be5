/*
 * Keeps the HUD's figures of the running group war in step with the group model. Once the UI is up
 * it subscribes to the model, and a change redraws names, logos, scores and countdown together, or
 * hides the object when there is no war. Between changes only the countdown moves, driven by its
 * own timer. A tap loads the war by its id and hands the answer to the result window.
 */
#include "social/group/GroupWarStandings.h"

#include <chrono>
#include <memory>

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/GetGroupWarInfo.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/GroupWarResult.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

void GroupWarStandings::OnEnable()
{
    // The model is subscribed to from inside this callback, so no change is drawn before the UI is
    // ready.
    _uiReady = scene::ui::UiController::InitializedEvent.Add([this] {
        _groupChanged = models::Group::Changed.Add([this] { OnGroupChanged(); });
        GroupParts::RepositionBuildingMenu();
    });
}

void GroupWarStandings::OnDisable()
{
    // The countdown's callback holds a pointer to this component, so the timer must not run on
    // past the disabling.
    _warTimer.Reset();
    GroupParts::RepositionBuildingMenu();
    _groupChanged.Reset();
    _uiReady.Reset();
}

void GroupWarStandings::OnGroupChanged()
{
    if (!IsActiveAndEnabled())
        return;
    auto group = models::Group::instance();
    if (!group || !group->groupWar) {
        // Nothing in this component switches the object back on.
        GroupParts::SetActive(&GetGameObject(), false);
        return;
    }
    const models::Group::GroupWar& war = *group->groupWar;
    // The id only keeps the log to one line per war; the drawing below runs on every change.
    if (war.warID != _shownWar) {
        _shownWar = war.warID;
        engine::Log::Info("group: the standings show the war " + std::to_string(war.warID));
    }
    // The war's end is read anew each time, so the timer of the previous change has to go first.
    _warTimer.Reset();
    auto write = [this](double seconds) { GroupParts::SetText(warCountdown.Get(), core::Utilities::FormatTime(seconds)); };
    const engine::DateTime end = war.dtEnd();
    // Written once directly, so the text does not wait for the timer's first call.
    write(std::chrono::duration<double>(end - App::ServerNow()).count());
    _warTimer = core::TimerController::RegisterTimer(end, write, 1);
    if (scene::ui::Logo* logo = myLogo.Get())
        logo->SetData(group, false);
    if (scene::ui::Logo* logo = opponentLogo.Get())
        logo->SetData(war.opponent, false);
    GroupParts::SetText(myName.Get(), StringExtensions::Literal("[" + group->tag() + "]"));
    GroupParts::SetText(opponentName.Get(), StringExtensions::Literal("[" + (war.opponent ? war.opponent->tag() : std::string()) + "]"));
    GroupParts::SetText(myPoints.Get(), GroupTexts::Number(war.points));
    GroupParts::SetText(opponentPoints.Get(), GroupTexts::Number(war.opponentPoints));
}

void GroupWarStandings::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto group = models::Group::instance();
    if (!group || !group->groupWar)
        return;
    engine::Log::Info("group: the running war is loaded");
    // The callback captures nothing of this component, so the window opens even if the standings
    // have gone by then.
    std::make_shared<core::actions::GetGroupWarInfo>(group->groupWar->warID)->Run([](const core::actions::GetGroupWarInfo::Result& answer) {
        GroupWarResult::Open(answer.warInfo, GroupWarResult::Opener::PAGE);
    });
}

} // namespace vorlApp::social
