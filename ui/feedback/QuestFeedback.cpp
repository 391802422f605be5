/*
 * Fills the quest popup from its event. InitFromEvent unpacks the quest and SetData writes its
 * looked-up title, as it stands, into the header if there is one.
 */
#include "ui/feedback/QuestFeedback.h"

#include "core/serverEvent/QuestEvent.h"
#include "engine/ui/Text.h"
#include "models/constants/Quest.h"

namespace scene::ui {

AbstractFeedback& QuestFeedback::InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e)
{
    SetData(As<vorlApp::core::serverEvent::QuestEvent>(e, TYPE_NAME).quest);
    return *this;
}

void QuestFeedback::SetData(const vorlApp::models::types::Quest& quest)
{
    std::string title = Lookup(quest).GetTitle();
    if (header)
        header->SetText(title);
}

} // namespace scene::ui
