/*
 * Routes a profile to the handler set for its kind. Render calls the profile's Accept, which calls
 * back the Visit overload for that kind, and that Visit runs the stored function. The constructor
 * fills the four slots with functions that throw, so each starts out callable, and the setters
 * return the renderer itself for chaining.
 */
#include "models/profiles/ProfileRenderer.h"

#include "base/Errors.h"
#include "models/profiles/IProfile.h"

#include <utility>

namespace vorlApp::models::profiles {

namespace {

template<class Profile>
std::function<void(const Profile&)> Unset(const char* kind)
{
    // Captures the pointer and not the text, so kind has to outlive the handler; the constructor
    // passes string literals, which do.
    return [kind](const Profile&) { throw NotImplementedException(std::string("no renderer for ") + kind + " profiles"); };
}

// An empty handler would fail with std::bad_function_call; keep the unset one instead.
template<class Handler>
void Replace(Handler& slot, Handler handler)
{
    // An empty function leaves the earlier handler in place, so passing one does not clear a slot.
    if (handler)
        slot = std::move(handler);
}

} // namespace

ProfileRenderer::ProfileRenderer()
    : _userRenderer(Unset<IUserProfile>("user"))
    , _npcRenderer(Unset<INpcProfile>("npc"))
    , _groupRenderer(Unset<IGroupProfile>("group"))
    , _adminRenderer(Unset<IAdminProfile>("admin"))
{
}

ProfileRenderer& ProfileRenderer::User(UserProfileRenderer renderer)
{
    Replace(_userRenderer, std::move(renderer));
    return *this;
}

ProfileRenderer& ProfileRenderer::Npc(NpcProfileRenderer renderer)
{
    Replace(_npcRenderer, std::move(renderer));
    return *this;
}

ProfileRenderer& ProfileRenderer::Group(GroupProfileRenderer renderer)
{
    Replace(_groupRenderer, std::move(renderer));
    return *this;
}

ProfileRenderer& ProfileRenderer::Admin(AdminProfileRenderer renderer)
{
    Replace(_adminRenderer, std::move(renderer));
    return *this;
}

void ProfileRenderer::Render(const IProfile& profile)
{
    profile.Accept(*this);
}

void ProfileRenderer::Visit(const IUserProfile& profile)
{
    _userRenderer(profile);
}

void ProfileRenderer::Visit(const INpcProfile& profile)
{
    _npcRenderer(profile);
}

void ProfileRenderer::Visit(const IGroupProfile& profile)
{
    _groupRenderer(profile);
}

void ProfileRenderer::Visit(const IAdminProfile& profile)
{
    _adminRenderer(profile);
}

} // namespace vorlApp::models::profiles
