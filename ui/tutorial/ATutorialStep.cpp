/*
 * Keeps a step's completion mark in the user model's list and the device's preferences, and
 * reports changes to the server. Complete and Reset change the local marks first and send the
 * request last, while IsCompleted reads just the local marks. Continue walks a chain and completes
 * a step that has no successor.
 */
#include "ui/tutorial/ATutorialStep.h"

#include "engine/platform/Preferences.h"
#include "models/User.h"
#include "models/UserRequests.h"

#include <algorithm>

namespace vorlApp::tutorial {

using models::User;

engine::Registry<ATutorialStep::StepAccess>& ATutorialStep::Registry()
{
    static engine::Registry<StepAccess> registry{"tutorial steps"};
    return registry;
}

ATutorialStep* ATutorialStep::Find(std::string_view name)
{
    const StepAccess* access = Registry().Find(name);
    // Null comes back both for an unregistered name and for an entry holding an empty function.
    return access && *access ? &(*access)() : nullptr;
}

bool ATutorialStep::IsCompleted() const
{
    std::shared_ptr<const User> user = models::Models::user();
    if (user && std::find(user->tutorial.begin(), user->tutorial.end(), _name) != user->tutorial.end())
        return true;
    return engine::Preferences::Instance().GetInt(_name, 0) == 1;
}

ATutorialStep* ATutorialStep::Continue()
{
    // With A followed by B, A.Continue() returns B and leaves A unmarked; B.Continue() completes B
    // and returns null.
    if (!_successor)
        Complete();
    return _successor;
}

void ATutorialStep::Complete()
{
    std::shared_ptr<User> user = User::MutableInstance();
    // The preference is not consulted here, so without a user each call saves it again.
    bool listed = user && std::find(user->tutorial.begin(), user->tutorial.end(), _name) != user->tutorial.end();
    if (!listed) {
        // The mark goes onto the current snapshot in place; the next one from the server brings
        // the server's own list. Without a player yet, the device's mark alone keeps the hint done.
        if (user)
            user->tutorial.push_back(_name);
        engine::Preferences& preferences = engine::Preferences::Instance();
        preferences.SetInt(_name, 1);
        preferences.Save();
        if (user)
            User::MaybeFire();
    }
    models::UserRequests::ModifyUser("tutorialComplete", _name);
}

ATutorialStep& ATutorialStep::Reset()
{
    engine::Preferences& preferences = engine::Preferences::Instance();
    preferences.DeleteKey(_name);
    preferences.Save();
    if (std::shared_ptr<User> user = User::MutableInstance()) {
        // std::remove drops every duplicate of the name, and subscribers are told only if
        // something went.
        auto removed = std::remove(user->tutorial.begin(), user->tutorial.end(), _name);
        if (removed != user->tutorial.end()) {
            user->tutorial.erase(removed, user->tutorial.end());
            User::MaybeFire();
        }
    }
    models::UserRequests::ModifyUser("tutorialReset", _name);
    return *this;
}

} // namespace vorlApp::tutorial
