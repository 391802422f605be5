#pragma once

#include "engine/codec/Json.h"
#include "models/profiles/IGroupProfile.h"

#include <string>

namespace vorlApp::models::profiles {

// A group as the server describes one in lists and on players ("$type" "group"); also the base
// of the ranking and search group records.
class GroupProfile : public virtual IGroupProfile {
public:
    std::string name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    // The group logo text.
    std::string image() const override { return _image; }
    void SetImage(std::string image) override { _image = std::move(image); }
    int groupID() const override { return _groupID; }
    void SetGroupID(int groupID) override { _groupID = groupID; }
    std::string tag() const override { return _tag; }
    void SetTag(std::string tag) override { _tag = std::move(tag); }
    std::string bossName() const override { return _bossName; }
    void SetBossName(std::string bossName) override { _bossName = std::move(bossName); }
    int numMembers() const override { return _numMembers; }
    void SetNumMembers(int numMembers) override { _numMembers = numMembers; }

    void Accept(IProfileView& view) const override;

    // The members, read as engine::ReadInto reads them; named once for the reading of the parsed
    // value and of the text.
    template<class Member>
    static void Members(GroupProfile& profile, Member&& member)
    {
        member("name", profile._name);
        member("image", profile._image);
        member("groupID", profile._groupID);
        member("tag", profile._tag);
        member("bossName", profile._bossName);
        member("numMembers", profile._numMembers);
    }

    // Reads "name", "image", "groupID", "tag", "bossName" and "numMembers".
    friend void from_json(const engine::Json& json, GroupProfile& profile);

private:
    std::string _name;
    std::string _image;
    int _groupID = 0;
    std::string _tag;
    std::string _bossName;
    int _numMembers = 0;
};

} // namespace vorlApp::models::profiles
