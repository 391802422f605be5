#pragma once

#include "base/Errors.h"
#include "models/profiles/IProfile.h"
#include "models/profiles/IProfileView.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace vorlApp::models::profiles {

// A visitor that picks a value of type T per profile kind, set up once by chaining:
//     selector.User([](const IUserProfile& u) { return u.name(); }).Group(...);
//     std::string shown = selector.Select(profile);
// A kind whose selector was never set throws NotImplementedException.
// NOTE: not reentrant. Select hands back the value stored by the visit, so a selector function
// must not call Select on its own selector.
template<class T>
class ProfileSelector : public IProfileView {
public:
    using UserProfileSelector = std::function<T(const IUserProfile&)>;
    using NpcProfileSelector = std::function<T(const INpcProfile&)>;
    using GroupProfileSelector = std::function<T(const IGroupProfile&)>;
    using AdminProfileSelector = std::function<T(const IAdminProfile&)>;

    ProfileSelector()
        : _userSelector(Unset<IUserProfile>("user"))
        , _npcSelector(Unset<INpcProfile>("npc"))
        , _groupSelector(Unset<IGroupProfile>("group"))
        , _adminSelector(Unset<IAdminProfile>("admin"))
    {
    }

    ProfileSelector& User(UserProfileSelector selector) { return Replace(_userSelector, std::move(selector)); }
    ProfileSelector& Npc(NpcProfileSelector selector) { return Replace(_npcSelector, std::move(selector)); }
    ProfileSelector& Group(GroupProfileSelector selector) { return Replace(_groupSelector, std::move(selector)); }
    ProfileSelector& Admin(AdminProfileSelector selector) { return Replace(_adminSelector, std::move(selector)); }

    T Select(const IProfile& profile)
    {
        profile.Accept(*this);
        return *_selected;
    }

    void Visit(const IUserProfile& profile) override { _selected = _userSelector(profile); }
    void Visit(const INpcProfile& profile) override { _selected = _npcSelector(profile); }
    void Visit(const IGroupProfile& profile) override { _selected = _groupSelector(profile); }
    void Visit(const IAdminProfile& profile) override { _selected = _adminSelector(profile); }

private:
    template<class Profile>
    static std::function<T(const Profile&)> Unset(const char* kind)
    {
        return [kind](const Profile&) -> T {
            throw NotImplementedException(std::string("no selector for ") + kind + " profiles");
        };
    }

    // An empty function would fail with std::bad_function_call; keep the unset one instead.
    template<class Selector>
    ProfileSelector& Replace(Selector& slot, Selector selector)
    {
        if (selector)
            slot = std::move(selector);
        return *this;
    }

    UserProfileSelector _userSelector;
    NpcProfileSelector _npcSelector;
    GroupProfileSelector _groupSelector;
    AdminProfileSelector _adminSelector;
    // The last value chosen; optional so that T needs no default value.
    std::optional<T> _selected;
};

} // namespace vorlApp::models::profiles
