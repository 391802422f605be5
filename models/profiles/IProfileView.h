#pragma once

namespace vorlApp::models::profiles {

class IUserProfile;
class INpcProfile;
class IGroupProfile;
class IAdminProfile;

// A view over the four kinds of profile; a profile's Accept calls the one for its kind.
class IProfileView {
public:
    virtual ~IProfileView() = default;

    virtual void Visit(const IUserProfile& profile) = 0;
    virtual void Visit(const INpcProfile& profile) = 0;
    virtual void Visit(const IGroupProfile& profile) = 0;
    virtual void Visit(const IAdminProfile& profile) = 0;

protected:
    IProfileView() = default;
    IProfileView(const IProfileView&) = default;
    IProfileView& operator=(const IProfileView&) = default;
};

} // namespace vorlApp::models::profiles
