#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonFromTokens.h"
#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/codec/JsonTokenReader.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/ProfileTypes.h"
#include "models/profiles/UserProfile.h"

namespace vorlApp::models::profiles {

// The records that hold profiles, read straight from the text as their from_json reads the parsed
// value: the same record, the same JsonIssues count, and the same CodecError for a profile that
// cannot be read. A profile whose first member is "$type" naming "user" or "group" is read from
// the text; any other (the tag later, another class, no object) is parsed and read by
// ReadProfileAs, which decides what it is or how it fails.
//
// A profile that fails throws where the parsed reading of the whole record throws too, but the
// parsed reading may meet another failing profile first: the one who reads a snapshot from the
// text catches the error and reads that snapshot the parsed way, which throws the right one.

// The classes a profile member may hold, as bits.
enum class ProfileKinds : std::uint8_t { None = 0, User = 1, Group = 2 };

// The profile whose first token `value` is, for the member `key`: read from the text where its
// tag comes first and names one of `kinds`, else parsed and handed to `asParsed` as the object
// {key: value}. Null for null, and at a fault of the text.
std::shared_ptr<const IProfile> ReadProfileFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token value,
    std::string_view key, ProfileKinds kinds, const ProfileDecoder& asParsed);

// As ReadProfileAs<P>(object, key) reads the member `key` whose first token `value` is.
template<class P>
std::shared_ptr<const P> ReadProfileAsFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token value,
    std::string_view key)
{
    static const ProfileDecoder asParsed = [](const engine::Json& wrapped) {
        return std::shared_ptr<const IProfile>(ReadProfileAs<P>(wrapped, wrapped.begin().key()));
    };
    constexpr auto kinds = ProfileKinds((std::is_convertible_v<const UserProfile*, const P*> ? 1 : 0)
        | (std::is_convertible_v<const GroupProfile*, const P*> ? 2 : 0));
    std::shared_ptr<const IProfile> profile = ReadProfileFromTokens(reader, value, key, kinds, asParsed);
    if (!profile)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<const P>(profile);
    if (!typed)
        ThrowWrongProfileKind(key);
    return typed;
}

// One member of a UserProfile, as from_json(UserProfile) reads it; false when `key` is none of
// its members (the value is then still to be read).
bool ReadUserProfileMemberFromTokens(engine::JsonTokenReader& reader, std::string_view key, engine::JsonTokenReader::Token value,
    UserProfile& profile);

// Reads the member `key` by the list `members` (a MEMBERS visitor) with `read(reader, value,
// field)`; false when the list does not name it.
template<class R, class Members, class Read>
bool ReadListedMemberFromTokens(engine::JsonTokenReader& reader, std::string_view key, engine::JsonTokenReader::Token value,
    R& record, Members members, Read read)
{
    bool found = false;
    members(record, [&](const char* name, auto& field) {
        if (!found && key == name) {
            found = true;
            read(reader, value, field);
        }
    });
    return found;
}

// As engine::ReadMember: a value that does not read is counted.
struct ReadLenientValue {
    template<class T>
    void operator()(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token value, T& field) const
    {
        if (!engine::ReadValueFromTokens(reader, value, field))
            engine::JsonIssues::Add();
    }
};

// As engine::ReadInto: a value that does not convert leaves the field.
struct ReadPlainValue {
    template<class T>
    void operator()(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token value, T& field) const
    {
        engine::TryGetFromTokens(reader, value, field);
    }
};

enum class RecordRead : std::uint8_t {
    Read,
    // A member named twice: the reader stands behind the object, which is to be parsed and read
    // the parsed way.
    Repeated,
    Fault,
};

// The rest of an object's members up to its end, as ReadProfileRecordFromTokens reads them;
// `seen` holds the keys read before.
template<class R, class ReadMember>
RecordRead ReadRecordMembersFromTokens(engine::JsonTokenReader& reader, std::vector<std::string>& seen, R& record,
    ReadMember& readMember)
{
    using Token = engine::JsonTokenReader::Token;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return RecordRead::Fault;
        std::string key(reader.Text());
        const Token value = reader.Next();
        bool repeated = false;
        for (const std::string& earlier : seen)
            repeated = repeated || earlier == key;
        if (repeated)
            return reader.SkipValue(value) && reader.SkipRest() ? RecordRead::Repeated : RecordRead::Fault;
        seen.push_back(std::move(key));
        if (value == Token::Null)
            continue;
        if (!readMember(reader, seen.back(), value, record))
            reader.SkipValue(value);
        if (reader.Failed())
            return RecordRead::Fault;
    }
    return reader.Failed() ? RecordRead::Fault : RecordRead::Read;
}

// A record holding profiles, read into a default-constructed `record` from the object whose first
// token `first` is: `readMember(reader, key, value, record)` reads the value of each member that
// is not null and returns false for a key it does not know, whose value is then skipped. A member
// named twice (its last value counts, in its first place) has the object parsed and read by
// from_json. Called with an object, as engine::ReadValueFromTokens calls a record's from_tokens;
// false at a fault of the text.
template<class R, class ReadMember>
bool ReadProfileRecordFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record,
    ReadMember readMember)
{
    if (first != engine::JsonTokenReader::Token::BeginObject) {
        reader.SkipValue(first);
        return false;
    }
    const std::size_t start = reader.TokenStart();
    const engine::JsonIssues issues;
    std::vector<std::string> seen;
    seen.reserve(16);
    switch (ReadRecordMembersFromTokens(reader, seen, record, readMember)) {
    case RecordRead::Read:
        return true;
    case RecordRead::Fault:
        return false;
    case RecordRead::Repeated:
        break;
    }
    auto parsed = engine::ParseReadValue(reader, start);
    if (!parsed)
        return false;
    issues.Forget();
    record = R{};
    from_json(*parsed, record);
    return true;
}

} // namespace vorlApp::models::profiles
