#pragma once

namespace vorlApp::progression {

class ProfilePagesController;

// A page of the profile window; it reads the shown player from its window.
class IProfilePage {
public:
    virtual ~IProfilePage() = default;
    // Everything that depends on the shown player.
    virtual void RefreshUser() = 0;
    // What depends on the player's group.
    virtual void RefreshGroup() = 0;

protected:
    IProfilePage() = default;
    IProfilePage(const IProfilePage&) = default;
    IProfilePage& operator=(const IProfilePage&) = default;
};

} // namespace vorlApp::progression
