#pragma once

#include "engine/codec/Json.h"
#include "models/profiles/IUserProfile.h"

#include <memory>
#include <string>

namespace vorlApp::models::profiles {

// Hands VisitMembers' plain values to a member(key, field) callback and passes over profiles.
template<class Member>
struct PlainMemberRead {
    Member& member;
    template<class T>
    void Value(const char* key, T& field) { member(key, field); }
    template<class T>
    void Profile(const char*, T&) {}
};

// A player as the server describes one in lists, messages and battles ("$type" "user"); also the
// base of the friend, group member and ranking records.
class UserProfile : public virtual IUserProfile {
public:
    std::string name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    // The avatar text.
    std::string image() const override { return _image; }
    void SetImage(std::string image) override { _image = std::move(image); }
    int userID() const override { return _userID; }
    void SetUserID(int userID) override { _userID = userID; }
    int rank() const override { return _rank; }
    void SetRank(int rank) override { _rank = rank; }
    std::shared_ptr<const IGroupProfile> group() const override { return _group; }
    void SetGroup(std::shared_ptr<const IGroupProfile> group) override { _group = std::move(group); }
    int groupRank() const override { return _groupRank; }
    void SetGroupRank(int groupRank) override { _groupRank = groupRank; }

    void Accept(IProfileView& view) const override;

    // The members read as engine::ReadInto reads them, in VisitMembers' order; "group" is a
    // profile and read apart.
    template<class Member>
    static void PlainMembers(UserProfile& profile, Member&& member)
    {
        PlainMemberRead<Member> plain{member};
        VisitMembers(profile, plain);
    }

    // Reads "name", "image", "userID", "rank", "group" (a group profile with its own "$type") and
    // "groupRank". Throws engine::CodecError when "group" names an unknown class or one that is
    // no group.
    friend void from_json(const engine::Json& json, UserProfile& profile);

    // The members in that order, named once for the parsed and the text reading: each read
    // leniently, "group" through the profile table.
    template<class Read>
    friend void VisitMembers(UserProfile& profile, Read& read)
    {
        read.Value("name", profile._name);
        read.Value("image", profile._image);
        read.Value("userID", profile._userID);
        read.Value("rank", profile._rank);
        read.Profile("group", profile._group);
        read.Value("groupRank", profile._groupRank);
    }

private:
    std::string _name;
    std::string _image;
    int _userID = 0;
    int _rank = 0;
    std::shared_ptr<const IGroupProfile> _group;
    int _groupRank = 0;
};

} // namespace vorlApp::models::profiles
