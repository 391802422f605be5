/*
 * Shows the own group's past wars and reloads them on each change of the group model while
 * enabled. A refresh writes the group's name and record at once, puts up the loading hint and
 * starts a request; the answer then swaps the hint for the list or for the "no data" hint.
 * Requests may overlap, so each carries a number and only the newest may touch the page.
 */
#include "social/group/GroupWarsPage.h"

#include <memory>

#include "core/actions/GetGroupWars.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/Group.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarListScroller.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

void GroupWarsPage::OnEnable()
{
    _groupChanged = models::Group::Changed.Add([this] { Refresh(); });
}

void GroupWarsPage::OnDisable()
{
    _groupChanged.Reset();
}

engine::GameObject* GroupWarsPage::ListView() const
{
    // The scroller sits on a child of the list view, so its parent is what has to be shown or
    // hidden.
    GroupWarListScroller* list = listScroller.Get();
    return list ? list->GetGameObject().Parent() : nullptr;
}

void GroupWarsPage::Refresh()
{
    auto group = models::Group::instance();
    auto user = models::User::instance();
    if (!group || !user || !user->hasGroup())
        return;
    GroupParts::SetText(groupName.Get(), scene::ui::StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(*group)));
    GroupParts::SetActive(ListView(), false);
    GroupParts::SetActive(loadingHint.Get(), true);
    GroupParts::SetActive(noDataHint.Get(), false);
    warRecord.Show(group->groupWarsTotal(), group->groupWarsWon());
    const int load = ++_load;
    // The answer may come after the page is destroyed, so it holds a weak reference instead of the
    // pointer.
    engine::WeakRef<GroupWarsPage> self = this;
    std::make_shared<core::actions::GetGroupWars>()->Run([self, load](const core::actions::GetGroupWars::Result& answer) {
        GroupWarsPage* page = self.Get();
        // If a change starts load 2 while load 1 is under way, the answer to load 1 finds _load at
        // 2 and is dropped.
        if (!page || load != page->_load)
            return;
        const bool any = !answer.groupWars.empty();
        if (GroupWarListScroller* list = page->listScroller.Get()) {
            list->SetData(answer.groupWars);
            GroupParts::SetActive(page->ListView(), any);
            if (any)
                list->ToFirst();
        }
        GroupParts::SetActive(page->loadingHint.Get(), false);
        GroupParts::SetActive(page->noDataHint.Get(), !any);
        engine::Log::Info("group: the war history lists " + std::to_string(answer.groupWars.size()) + " wars");
    });
}

} // namespace vorlApp::social
