/*
 * Shows whether the own group is registered for a war and lets the player register or withdraw it.
 * Refresh is the one place that decides what is visible: it reads the user and the group afresh,
 * then closes the window, offers a button or tells about the registration. It runs on a change of
 * the group and after a request's answer, so the click handlers never touch the widgets
 * themselves.
 */
#include "social/group/GroupWarRegistrationPage.h"

#include <memory>

#include "core/actions/GroupWarRequests.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/User.h"
#include "social/group/GroupParts.h"
#include "ui/Dialog.h"
#include "ui/Window.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using models::Localization;
using scene::ui::StringExtensions;

std::string GroupWarRegistrationPage::GetTitle() const
{
    return Localization::Get("groupSectorTitle");
}

void GroupWarRegistrationPage::OnEnable()
{
    _groupChanged = models::Group::Changed.Add([this] { Refresh(); });
}

// The subscription's callback holds a plain this, so it must not outlast the time the page is
// enabled.
void GroupWarRegistrationPage::OnDisable()
{
    _groupChanged.Reset();
}

void GroupWarRegistrationPage::Refresh()
{
    auto user = models::User::instance();
    auto group = models::Group::instance();
    if (!user || !user->hasGroup() || !group || group->groupWar) {
        if (scene::ui::Window::GetInstance())
            scene::ui::Window::Hide(true);
        return;
    }
    // The text's parent is the whole registration panel; hiding it takes everything beneath it
    // along.
    engine::GameObject* panel = regText ? regText->GetGameObject().Parent() : nullptr;
    if (!group->groupWarRegistration) {
        GroupParts::SetActive(unregisterButton.Get(), false);
        GroupParts::SetActive(registerButton.Get(), group->CanRegisterForGroupWar());
        GroupParts::SetActive(panel, false);
        return;
    }
    const models::Group::GroupWarRegistration& registration = *group->groupWarRegistration;
    const std::string name = registration.member ? registration.member->name() : std::string();
    const std::string time = engine::Culture::Current().FormatDate(registration.dt, engine::Culture::DateStyle::ShortTime,
        engine::TimeZoneChoice::Local);
    // Literal is applied to the bare name first, and Bold and Color go around it, so the markup
    // added here does not pass through Literal.
    GroupParts::SetText(regText.Get(), Localization::Get("groupWar.registration.memberText",
        {"time", StringExtensions::Color(StringExtensions::Bold(time), TIME_COLOR), "name",
            StringExtensions::Color(StringExtensions::Bold(StringExtensions::Literal(name)), NAME_COLOR)}));
    GroupParts::SetActive(registerButton.Get(), false);
    GroupParts::SetActive(unregisterButton.Get(), group->CanUnregisterFromGroupWar());
    GroupParts::SetActive(panel, true);
    if (scene::ui::Logo* picture = logo.Get())
        picture->SetData(registration.member, true);
}

void GroupWarRegistrationPage::OnRegisterClick()
{
    auto group = models::Group::instance();
    // Asked again at the click, because the button's visibility dates from the last Refresh and
    // the group may have changed since.
    if (!group || !group->CanRegisterForGroupWar()) {
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("groupWar.registration.errMinMembers"));
        return;
    }
    engine::Log::Info("group: registerForGroupWar");
    // The answer may come after the page is gone, hence the weak reference. A page that is merely
    // disabled is skipped too: its Refresh could hide the window while that shows something else.
    engine::WeakRef<GroupWarRegistrationPage> self = this;
    std::make_shared<core::actions::RegisterForGroupWar>()->Run([self](const core::actions::DefaultResult&) {
        if (GroupWarRegistrationPage* page = self.Get(); page && page->IsActiveAndEnabled())
            page->Refresh();
    });
}

void GroupWarRegistrationPage::OnUnregisterClick()
{
    engine::Log::Info("group: unregisterFromGroupWar");
    engine::WeakRef<GroupWarRegistrationPage> self = this;
    std::make_shared<core::actions::UnregisterFromGroupWar>()->Run([self](const core::actions::DefaultResult&) {
        if (GroupWarRegistrationPage* page = self.Get(); page && page->IsActiveAndEnabled())
            page->Refresh();
    });
}

} // namespace vorlApp::social
