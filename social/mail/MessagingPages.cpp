#include "social/mail/MessagingPages.h"

#include "models/Group.h"
#include "ui/windows/TabPage.h"

namespace vorlApp::social {

void MessagingPages::OnEnable()
{
    _groupChanged = models::Group::Changed.Add([this] { OnGroupChanged(); });
}

void MessagingPages::OnDisable()
{
    _groupChanged.Reset();
}

void MessagingPages::OnGroupChanged()
{
    UpdateTabs();
    // A tab that closed under the player (the group left, the right taken) gives way to the first
    // one still open.
    if (Tab* active = Active(); active && !active->enabled)
        for (const auto& tab : tabs())
            if (tab->enabled) {
                SetTabActive(*tab);
                break;
            }
}

} // namespace vorlApp::social
