#pragma once

namespace vorlApp::models::profiles {
class IGroupProfile;
class IUserProfile;
} // namespace vorlApp::models::profiles

namespace scene::ui {

// Opens a player's profile or a group's window. The windows belong to the layers above the UI;
// the application installs their display (ProfileLinks::SetDisplay).
class IProfileDisplay {
public:
    virtual ~IProfileDisplay() = default;

    virtual void DisplayProfile(const vorlApp::models::profiles::IUserProfile& user) = 0;
    virtual void DisplayProfile(const vorlApp::models::profiles::IGroupProfile& group) = 0;

protected:
    IProfileDisplay() = default;
    IProfileDisplay(const IProfileDisplay&) = default;
    IProfileDisplay& operator=(const IProfileDisplay&) = default;
};

} // namespace scene::ui
