#include "core/serverEvent/EventMembers.h"

#include "core/actions/GetBattleInfo.h"
#include "core/actions/ResultReading.h"
#include "models/chat/Message.h"

namespace vorlApp::core::serverEvent {

void ReadEventMember(const engine::Json& json, const char* key, actions::GetBattleInfoResult& field)
{
    actions::ReadRecord(json, key, field);
}

void ReadEventMember(const engine::Json& json, const char* key, models::chat::Message& field)
{
    actions::ReadRecord(json, key, field);
}

} // namespace vorlApp::core::serverEvent
