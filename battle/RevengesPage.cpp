/*
 * Loads the possible revenges each time the page is enabled and switches between three views: the
 * loading hint, the list and the hint for no data. OnEnable resets to the loading hint first, and
 * the answer then picks one of the other two.
 */
#include "battle/RevengesPage.h"

#include "battle/RevengeScroller.h"
#include "core/actions/GetPossibleRevenges.h"
#include "engine/scene/GameObject.h"
#include "models/Localization.h"

namespace battle {

std::string RevengesPage::GetTitle() const
{
    return vorlApp::models::Localization::Get("battleReports.revenge");
}

void RevengesPage::OnEnable()
{
    if (revengeScroller)
        revengeScroller->GetGameObject().SetActive(false);
    if (loadingHint)
        loadingHint->SetActive(true);
    if (noDataHint)
        noDataHint->SetActive(false);
    // A failed answer leaves the loading hint.
    engine::WeakRef<RevengesPage> self = this;
    // The weak reference lets the answer arrive after the page is gone.
    std::make_shared<vorlApp::core::actions::GetPossibleRevenges>()->Run([self](const vorlApp::core::actions::GetPossibleRevengesResult& result) {
        if (!self)
            return;
        const bool any = !result.battles.empty();
        if (RevengeScroller* scroller = self->revengeScroller.Get()) {
            // Stored even when empty, so the scroller doesn't keep the rows of an earlier opening.
            scroller->SetData(result.battles);
            if (any) {
                scroller->GetGameObject().SetActive(true);
                scroller->Refresh();
            }
        }
        if (self->loadingHint)
            self->loadingHint->SetActive(false);
        if (self->noDataHint)
            self->noDataHint->SetActive(!any);
    });
}

} // namespace battle
