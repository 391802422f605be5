/*
 * Runs the group search and switches the page between its loading hint, its list and its hint for
 * no results. Showing the page, the search and reset buttons and the end of typing all lead to
 * Search, which sends the typed term and handles the answer later in a callback. Only the answer
 * to the newest search is used, and its term is remembered so that showing the page again can keep
 * a list that still fits the input.
 */
#include "social/group/SearchPage.h"

#include <memory>

#include "base/Debug.h"
#include "core/actions/SearchGroup.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "models/User.h"
#include "social/group/GroupListScroller.h"
#include "social/group/GroupParts.h"
#include "social/group/SearchResultGroup.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

void SearchPage::Awake()
{
    if (engine::InputField* input = _searchTerm.Get()) {
        input->SetKeyboardType(engine::InputField::KeyboardType::Default);
        input->SetShouldHideMobileInput(false);
    }
}

void SearchPage::OnEnable()
{
    auto user = models::User::instance();
    const bool hasGroup = user && user->hasGroup();
    GroupParts::SetActive(myGroup.Get(), hasGroup);
    GroupParts::SetActive(createGroup.Get(), !hasGroup);
    engine::InputField* input = _searchTerm.Get();
    const std::string typed = input ? input->GetText() : std::string();
    // The stored term is set by an answer, not by a request, so it is unset until the first list
    // arrives. If the list is for "wolf" and the input holds "wol", the input is emptied and the
    // groups of the empty term are listed.
    if (!_resultsSearchTerm || *_resultsSearchTerm != typed) {
        if (input)
            input->SetText("");
        Search();
    }
}

engine::GameObject* SearchPage::ListView() const
{
    // The scroller sits on the first child of the list view, so its parent is the object to show
    // or hide.
    GroupListScroller* list = groupListScroller.Get();
    return list ? list->GetGameObject().Parent() : nullptr;
}

void SearchPage::ShowGroup(std::shared_ptr<const models::profiles::IGroupProfileable> group)
{
    if (SearchResultGroup* view = result.Get())
        view->DisplayGroup(std::move(group));
}

bool SearchPage::IsShowingGroup() const
{
    SearchResultGroup* view = result.Get();
    // This reads the view's own flag, so an open group still counts while the search page around
    // it is hidden.
    return view && view->GetGameObject().ActiveSelf();
}

void SearchPage::Search()
{
    engine::InputField* input = _searchTerm.Get();
    const std::string term = input ? input->GetText() : std::string();
    GroupParts::SetActive(ListView(), false);
    GroupParts::SetActive(noDataHint.Get(), false);
    GroupParts::SetActive(loadingHint.Get(), true);
    const int search = ++_search;
    engine::WeakRef<SearchPage> self = this;
    std::make_shared<core::actions::SearchGroup>(term)->Run([self, search, term](const core::actions::SearchGroup::Result& answer) {
        SearchPage* page = self.Get();
        if (!page)
            return;
        // With searches 1 and 2 under way, answer 1 finds the counter at 2 and is dropped. The
        // loading hint stays on until answer 2 arrives.
        if (search != page->_search) {
            core::Debug::Log("group: the answer of an earlier search is dropped");
            return;
        }
        page->_resultsSearchTerm = term;
        const bool found = !answer.groups.empty();
        if (GroupListScroller* list = page->groupListScroller.Get()) {
            list->SetData(answer.groups);
            GroupParts::SetActive(page->ListView(), found);
            if (found)
                list->ToFirst();
        }
        GroupParts::SetActive(page->noDataHint.Get(), !found);
        GroupParts::SetActive(page->loadingHint.Get(), false);
        engine::Log::Info("group: the search lists " + std::to_string(answer.groups.size()) + " groups");
    });
}

void SearchPage::OnSearchClick()
{
    scene::sound::Sound::BUTTON.Play();
    Search();
}

void SearchPage::OnResetSearchClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_resultsSearchTerm && _resultsSearchTerm->empty())
        return;
    if (engine::InputField* input = _searchTerm.Get())
        input->SetText("");
    Search();
}

void SearchPage::OnHideResultClick()
{
    scene::sound::Sound::BUTTON.Play();
    GroupParts::SetActive(result.Get(), false);
}

} // namespace vorlApp::social
