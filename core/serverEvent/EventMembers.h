#pragma once

#include <memory>
#include <type_traits>

#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::core::actions {
struct GetBattleInfoResult;
struct GroupWarInfo;
}

namespace vorlApp::models::chat {
class Message;
}

namespace vorlApp::core::serverEvent {

// The server events' payloads, and their nested records, name each member once, as a visitor over
// (key, field) pairs next to the fields:
//     static constexpr auto MEMBERS = [](auto& event, auto&& member) { member("newRank", event.newRank); };
// and read through the one from_json below.
template<class R>
concept NamedMembers = requires { R::MEMBERS; };

// Plain values and small records read leniently: missing, null or of the wrong kind, a member
// keeps its default.
template<class T>
void ReadEventMember(const engine::Json& json, const char* key, T& field)
{
    engine::ReadInto(json, key, field);
}

// Profiles, and the records that hold them, read from objects and let a "$type" that the table
// lacks through, so that the event, and with it its batch, is unreadable.
template<class P>
    requires std::is_base_of_v<models::profiles::IProfile, P>
void ReadEventMember(const engine::Json& json, const char* key, std::shared_ptr<const P>& field)
{
    field = models::profiles::ReadProfileAs<P>(json, key);
}
void ReadEventMember(const engine::Json& json, const char* key, actions::GetBattleInfoResult& field);
void ReadEventMember(const engine::Json& json, const char* key, actions::GroupWarInfo& field);
void ReadEventMember(const engine::Json& json, const char* key, models::chat::Message& field);

template<NamedMembers R>
void from_json(const engine::Json& json, R& record)
{
    R::MEMBERS(record, [&json](const char* key, auto& field) { ReadEventMember(json, key, field); });
}

} // namespace vorlApp::core::serverEvent
