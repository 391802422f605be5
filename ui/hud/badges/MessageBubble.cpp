#include "ui/hud/badges/MessageBubble.h"

#include <algorithm>
#include <limits>

#include "base/Errors.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/User.h"

namespace scene::ui {
namespace {

using vorlApp::models::Models;

int UserUnread()
{
    const auto user = vorlApp::models::User::instance();
    return user ? user->numUnreadMessages : 0;
}

// A group model left from a group the player has quit is no longer theirs.
int GroupUnread()
{
    const auto user = vorlApp::models::User::instance();
    const auto group = vorlApp::models::Group::instance();
    return user && user->hasGroup() && group ? group->numUnreadMessages : 0;
}

} // namespace

MessageBubble::MessageBubble(std::string type) : _type(std::move(type))
{
    if (_type != "user" && _type != "group" && _type != "all")
        throw vorlApp::ArgumentException("type = " + _type + " must be one of user, group or all");
}

vorlApp::models::ChangeSubscription MessageBubble::Subscribe()
{
    if (_type == "user")
        return vorlApp::models::User::Changed.Add(Refresher());
    if (_type == "group")
        return vorlApp::models::Group::Changed.Add(Refresher());
    return Models::AddListener(Models::Types::user | Models::Types::group, Refresher());
}

int MessageBubble::Count() const
{
    if (_type == "user")
        return UserUnread();
    if (_type == "group")
        return GroupUnread();
    const long long sum = static_cast<long long>(UserUnread()) + GroupUnread();
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

} // namespace scene::ui
