#pragma once

#include "models/profiles/IProfileView.h"

#include <functional>

namespace vorlApp::models::profiles {

class IProfile;

// A visitor that does something per profile kind, set up once by chaining:
//     renderer.User([&](const IUserProfile& u) { ... }).Group([&](const IGroupProfile& g) { ... });
// A kind whose handler was never set throws NotImplementedException when it is rendered.
class ProfileRenderer : public IProfileView {
public:
    using UserProfileRenderer = std::function<void(const IUserProfile&)>;
    using NpcProfileRenderer = std::function<void(const INpcProfile&)>;
    using GroupProfileRenderer = std::function<void(const IGroupProfile&)>;
    using AdminProfileRenderer = std::function<void(const IAdminProfile&)>;

    ProfileRenderer();

    ProfileRenderer& User(UserProfileRenderer renderer);
    ProfileRenderer& Npc(NpcProfileRenderer renderer);
    ProfileRenderer& Group(GroupProfileRenderer renderer);
    ProfileRenderer& Admin(AdminProfileRenderer renderer);

    void Render(const IProfile& profile);

    void Visit(const IUserProfile& profile) override;
    void Visit(const INpcProfile& profile) override;
    void Visit(const IGroupProfile& profile) override;
    void Visit(const IAdminProfile& profile) override;

private:
    UserProfileRenderer _userRenderer;
    NpcProfileRenderer _npcRenderer;
    GroupProfileRenderer _groupRenderer;
    AdminProfileRenderer _adminRenderer;
};

} // namespace vorlApp::models::profiles
