/*
 * Loads the visitors of one decoration and switches the page between its loading hint, its list
 * and its no data hint. Open shows the page and calls Init, which starts the request; the answer
 * arrives in OnVisitors.
 */
#include "town/units/VisitorsPage.h"

#include "base/Debug.h"
#include "core/actions/GetVisitors.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/Localization.h"
#include "town/units/VisitorsScroller.h"
#include "ui/Window.h"

namespace vorlApp::town {

// The decoration is captured by copy, as the page may be ready only after the caller has returned.
void VisitorsPage::Open(const models::constants::TownDecoration& decoration)
{
    scene::ui::Window::Show<VisitorsPage>(TAG, [decoration](VisitorsPage* page) {
        if (page)
            page->Init(decoration);
    });
}

std::string VisitorsPage::GetTitle() const
{
    return models::Localization::Get("visitorList", {"name", _decoration ? _decoration->GetName() : std::string()});
}

// The parent of the scroller's object is what gets hidden, so the whole view goes and not just the
// rows.
engine::GameObject* VisitorsPage::ListView() const
{
    VisitorsScroller* list = scroller.Get();
    return list ? list->GetGameObject().Parent() : nullptr;
}

void VisitorsPage::OnEnable()
{
    if (engine::GameObject* view = ListView())
        view->SetActive(false);
    if (engine::GameObject* hint = loadingHint.Get())
        hint->SetActive(true);
    if (engine::GameObject* hint = noDataHint.Get())
        hint->SetActive(false);
}

void VisitorsPage::Init(const models::constants::TownDecoration& decoration)
{
    _decoration = decoration;
    // If Init runs for one decoration and then for another, the loads are 1 and 2; an answer
    // carrying 1 no longer matches and is dropped.
    const int load = ++_load;
    // The page may be destroyed before the answer comes, so the callback holds it weakly.
    engine::WeakRef<VisitorsPage> self = this;
    std::make_shared<core::actions::GetVisitors>(decoration.id)->Run([self, load](const core::actions::GetVisitors::Result& result) {
        VisitorsPage* page = self.Get();
        if (!page)
            return;
        if (load != page->_load) {
            core::Debug::Log("visitors: an answer for an earlier decoration is dropped");
            return;
        }
        page->OnVisitors(result);
    });
}

void VisitorsPage::OnVisitors(const core::actions::GetVisitors::Result& result)
{
    VisitorsScroller* list = scroller.Get();
    if (!list || !_decoration)
        return;
    list->SetData(*_decoration, result.visitors);
    // The view is activated before Refresh, so that the rows are built in a visible list.
    if (!result.visitors.empty()) {
        if (engine::GameObject* view = ListView())
            view->SetActive(true);
        list->Refresh();
    }
    if (engine::GameObject* hint = loadingHint.Get())
        hint->SetActive(false);
    if (engine::GameObject* hint = noDataHint.Get())
        hint->SetActive(result.visitors.empty());
    engine::Log::Info("town: the visitors page shows " + std::to_string(result.visitors.size()) + " visitors");
}

} // namespace vorlApp::town
