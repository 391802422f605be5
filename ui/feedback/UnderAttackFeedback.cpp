/*
 * Warns the player of an attack and leads to the battle. SetData writes the warning and keeps the
 * battle's ID, which ShowBattle later needs to start the playback.
 */
#include "ui/feedback/UnderAttackFeedback.h"

#include <exception>

#include "base/Debug.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/Controllers.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/views/IBattleController.h"
#include "ui/widgets/StringExtensions.h"

namespace scene::ui {

AbstractFeedback& UnderAttackFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::BattleStartEvent>(e, TYPE_NAME).battleStart.battleID);
    return *this;
}

void UnderAttackFeedback::SetData(int battleID)
{
    // Stored before the text is touched, so ShowBattle has its ID even when the text widget is
    // gone.
    _battleID = battleID;
    auto user = vorlApp::models::Models::user();
    std::string name = user ? user->name() : std::string();
    if (text)
        text->SetText(vorlApp::models::Localization::Get("attackWarning.text.warning",
            {"username", StringExtensions::Literal(name)}));
}

void UnderAttackFeedback::ShowBattle()
{
    // A playback that fails to start is only logged; the queue below moves on all the same, so the
    // player is not stuck on this popup.
    try {
        Controllers::battle().ShowBattlePlay(_battleID);
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e, "the attack on the town cannot be watched");
    }
    if (OverlayController* overlay = OverlayController::Current())
        if (FeedbackController* queue = overlay->feedback.Get())
            queue->Next();
}

} // namespace scene::ui
