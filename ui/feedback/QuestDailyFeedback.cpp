/*
 * Fills the daily quest popup from its event: the title goes into a translated sentence through
 * SetData, and the timer gets the time left.
 */
#include "ui/feedback/QuestDailyFeedback.h"

#include "core/App.h"
#include "core/Utilities.h"
#include "core/serverEvent/QuestDailyEvent.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/constants/Quest.h"

namespace scene::ui {

AbstractFeedback& QuestDailyFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    const auto& quest = As<vorlApp::core::serverEvent::QuestDailyEvent>(e, TYPE_NAME).quest;
    SetData(quest);
    // The time is taken against the server's clock and written once per event; nothing here counts
    // it down.
    if (iconTimerText) {
        // A quest without an end has no time left to show.
        engine::TimeSpan left = quest.dtEnd ? *quest.dtEnd - vorlApp::App::ServerNow() : engine::TimeSpan::zero();
        iconTimerText->SetText(vorlApp::core::Utilities::FormatTime(left));
    }
    return *this;
}

void QuestDailyFeedback::SetData(const vorlApp::models::types::Quest& quest)
{
    // The title comes from the quest's Lookup entry, not from the event itself.
    std::string title = Lookup(quest).GetTitle();
    if (header)
        header->SetText(vorlApp::models::Localization::Get("newQuest_name", {"name", title}));
}

} // namespace scene::ui
