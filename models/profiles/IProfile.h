#pragma once

#include <string>

namespace vorlApp::models::profiles {

class IProfileView;

// Anything the game shows with a name and a picture: a player, a group, a computer opponent or the
// administration. Views handle the four kinds through Accept, never by testing the type.
//
// Interfaces derive virtually from each other so that a record can implement a wider interface
// (UserProfileable: UserProfile and IUserProfileable) without two copies of the narrower one.
class IProfile {
public:
    virtual ~IProfile() = default;

    virtual std::string name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual std::string image() const = 0;
    virtual void SetImage(std::string image) = 0;

    // Calls the view's Visit for this profile's kind with this profile.
    virtual void Accept(IProfileView& view) const = 0;

protected:
    IProfile() = default;
    IProfile(const IProfile&) = default;
    IProfile& operator=(const IProfile&) = default;
};

} // namespace vorlApp::models::profiles
