#include "core/serverEvent/EventMembers.h"

#include "core/actions/GetBattleInfo.h"
#include "core/actions/GetGroupWarInfo.h"
#include "core/actions/ResultReading.h"
#include "models/chat/Message.h"

namespace vorlApp::core::serverEvent {

void ReadEventMember(const engine::Json& json, const char* key, actions::GetBattleInfoResult& field)
{
    actions::ReadRecord(json, key, field);
}

// Read leniently, a war whose members hold an unreadable profile would fire as an empty war, where
// the same record in an answer makes that answer unreadable.
void ReadEventMember(const engine::Json& json, const char* key, actions::GroupWarInfo& field)
{
    actions::ReadRecord(json, key, field);
}

void ReadEventMember(const engine::Json& json, const char* key, models::chat::Message& field)
{
    actions::ReadRecord(json, key, field);
}

} // namespace vorlApp::core::serverEvent
