/*
 * Reads user and group profiles directly from JSON tokens, and falls back to parsing where that
 * shortcut does not apply. ReadProfileFromTokens looks at the first member to choose the way, then
 * has the remaining members read into a new record. A user's "group" member leads back into the
 * same function for the nested profile. The fallback parses the value again from its start, once
 * the reader has moved past it.
 */
#include "models/profiles/ProfileTokens.h"

#include <fmt/format.h>

#include "engine/codec/CodecError.h"

namespace vorlApp::models::profiles {

namespace {

using Token = engine::JsonTokenReader::Token;

bool Has(ProfileKinds kinds, ProfileKinds kind)
{
    // With kinds Group (2), the kind User (1) gives 2 & 1 = 0, so a "user" goes the parsed way;
    // with both (3) it gives 1 and is accepted.
    return (std::uint8_t(kinds) & std::uint8_t(kind)) != 0;
}

// The members of a profile after its "$type", read from the text; Repeated and Fault as
// ReadRecordMembersFromTokens says.
template<class P, class ReadMember>
RecordRead ReadTaggedProfile(engine::JsonTokenReader& reader, std::string_view key, P& profile, ReadMember readMember)
{
    // Starting with "$type" makes a second "$type" count as a repeated key.
    std::vector<std::string> seen{"$type"};
    try {
        return ReadRecordMembersFromTokens(reader, seen, profile, readMember);
    } catch (const engine::CodecError& error) {
        // As the parsed reading names the member of each profile an error passes through.
        throw engine::CodecError(fmt::format("\"{}\": {}", key, error.what()));
    }
}

} // namespace

bool ReadUserProfileMemberFromTokens(engine::JsonTokenReader& reader, std::string_view key, Token value, UserProfile& profile)
{
    // The group is itself a tagged profile, so it is read here and not through PlainMembers.
    if (key == "group") {
        profile.SetGroup(ReadProfileAsFromTokens<IGroupProfile>(reader, value, key));
        return true;
    }
    return ReadListedMemberFromTokens(
        reader, key, value, profile, [](UserProfile& record, auto&& member) { UserProfile::PlainMembers(record, member); },
        ReadPlainValue{});
}

std::shared_ptr<const IProfile> ReadProfileFromTokens(engine::JsonTokenReader& reader, Token value, std::string_view key,
    ProfileKinds kinds, const ProfileDecoder& asParsed)
{
    if (value == Token::Null)
        return nullptr;
    // Taken before the reader moves on, since the fallback needs the place where the whole value
    // begins.
    const std::size_t start = reader.TokenStart();
    auto readParsed = [&]() -> std::shared_ptr<const IProfile> {
        auto parsed = engine::ParseReadValue(reader, start);
        if (!parsed)
            return nullptr;
        // The decoder expects an object holding the member, so for the key "group" the value
        // {"name":"A"} becomes {"group":{"name":"A"}}.
        engine::Json wrapped = engine::Json::object();
        wrapped[std::string(key)] = std::move(*parsed);
        return asParsed(wrapped);
    };
    // No object, such as a number or a string: asParsed decides how that fails.
    if (value != Token::BeginObject)
        return reader.SkipValue(value) ? readParsed() : nullptr;
    Token token = reader.Next();
    // An empty object has no tag, and the reader is already at its end, so nothing is left to
    // skip.
    if (token == Token::EndObject)
        return readParsed();
    if (token != Token::Key)
        return nullptr;
    // Compared before the next call of Next(), after which Text() is used for the tag's value.
    const bool tagFirst = reader.Text() == "$type";
    token = reader.Next();
    RecordRead read = RecordRead::Fault;
    std::shared_ptr<const IProfile> profile;
    if (tagFirst && token == Token::String && reader.Text() == "user" && Has(kinds, ProfileKinds::User)) {
        auto user = std::make_shared<UserProfile>();
        read = ReadTaggedProfile(reader, key, *user, ReadUserProfileMemberFromTokens);
        profile = std::move(user);
    } else if (tagFirst && token == Token::String && reader.Text() == "group" && Has(kinds, ProfileKinds::Group)) {
        auto group = std::make_shared<GroupProfile>();
        read = ReadTaggedProfile(reader, key, *group, [](engine::JsonTokenReader& in, std::string_view name, Token member, GroupProfile& record) {
            return ReadListedMemberFromTokens(
                in, name, member, record, [](GroupProfile& fields, auto&& visit) { GroupProfile::Members(fields, visit); },
                ReadPlainValue{});
        });
        profile = std::move(group);
    } else {
        // The tag later or not at all, another class, or one the member may not hold.
        return reader.SkipValue(token) && reader.SkipRest() ? readParsed() : nullptr;
    }
    switch (read) {
    case RecordRead::Read:
        return profile;
    // The partly filled profile is dropped. The reader already stands behind the object, so it can
    // be parsed at once.
    case RecordRead::Repeated:
        return readParsed();
    case RecordRead::Fault:
        break;
    }
    return nullptr;
}

} // namespace vorlApp::models::profiles
