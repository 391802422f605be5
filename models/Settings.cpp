/*
 * Keeps on/off options in step with the user model. SetValue only sends a request; the cached
 * value moves when the User::Changed handler finds a different one in the current user model, and
 * the option's listeners are told then. A registry by name holds plain pointers, entered by the
 * constructor and taken out by the destructor.
 */
#include "models/Settings.h"

#include "base/Errors.h"
#include "models/User.h"
#include "models/UserRequests.h"

namespace vorlApp::models::types {

namespace {

std::map<std::string, Settings*, std::less<>>& Registry()
{
    // Built inside the first option's constructor, so it is complete before that option is and
    // outlives it; the destructors of the static options can still use it.
    static std::map<std::string, Settings*, std::less<>> registry;
    return registry;
}

} // namespace

// Defined in this order in one file, so they are made in this order.
Settings Settings::MUSIC{"music"};
Settings Settings::SOUND{"sound"};
Settings Settings::BUILDING_LEVEL{"buildingLevel"};
Settings Settings::PUSH_MESSAGES{"pushMessages"};
Settings Settings::FRIENDLIST{"friendlist"};
Settings Settings::INFO_OVERLAY{"info"};
Settings Settings::CHAT_GLOBAL{"chat_global"};
Settings Settings::QUEST_TRACKING{"questTracking"};

const std::map<std::string, Settings*, std::less<>>& Settings::instance()
{
    return Registry();
}

Settings::Settings(std::string name) : _name(std::move(name))
{
    Registry().insert_or_assign(_name, this);
    _userChanged = User::Changed.Add([this] { OnUserChanged(); });
}

Settings::~Settings()
{
    auto& registry = Registry();
    auto found = registry.find(_name);
    // A later option of the same name may have taken over the entry, which must then stay.
    if (found != registry.end() && found->second == this)
        registry.erase(found);
}

void Settings::SetValue(bool value)
{
    if (!Models::user())
        throw InvalidOperationException("user model not available");
    if (value == _value)
        return;
    UserRequests::ModifyUser(_name, value ? "1" : "0");
}

void Settings::OnUserChanged()
{
    std::shared_ptr<const User> user = Models::user();
    if (!user)
        return;
    // A snapshot without the option, or without "settings" at all, has it off.
    auto found = user->settings.find(_name);
    bool value = found != user->settings.end() && found->second;
    if (value == _value)
        return;
    // Set before the notification, so a listener that asks IsEnabled() already gets the new value.
    _value = value;
    Changed._handlers.Notify(value);
}

void Settings::ResetForTests()
{
    for (auto& [name, option] : Registry()) {
        option->_value = false;
        option->_userChanged = User::Changed.Add([option = option] { option->OnUserChanged(); });
    }
}

} // namespace vorlApp::models::types
