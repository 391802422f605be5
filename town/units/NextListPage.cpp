/*
 * Shows the town's running jobs as pooled rows and redraws them when the town changes. Awake
 * creates the pool, OnEnable subscribes and OnDisable unsubscribes, so a hidden page is not
 * redrawn by town changes. Refresh rebuilds the whole list from the current town instead of
 * patching single rows.
 */
#include "town/units/NextListPage.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/Localization.h"
#include "models/Models.h"

namespace vorlApp::town {

std::string NextListPage::GetTitle() const
{
    return models::Localization::Get("nextList");
}

void NextListPage::Awake()
{
    _nextListItemPool.emplace(core::GOPool<NextListItem>::Create(itemTemplate));
}

void NextListPage::OnEnable()
{
    _townChanged = models::Town::Changed.Add([this] { Refresh(); });
    // Draws directly only when CanFire reports none; otherwise the first redraw is left to the
    // subscription above.
    if (models::Town::CanFire() == models::Models::Types::none)
        Refresh();
}

void NextListPage::OnDisable()
{
    _townChanged.Reset();
}

void NextListPage::Refresh()
{
    auto town = models::Models::town();
    if (!town || town->next.empty()) {
        Close();
        return;
    }
    engine::GameObject* container = itemContainer.Get();
    if (!container || !_nextListItemPool)
        return;
    // Pointers into the town's own entries, used only within this call, so sorting copies no job.
    std::vector<const models::Town::NextEntry*> jobs;
    for (const auto& [id, next] : town->next)
        jobs.push_back(&next);
    // A battle recruitment ending at 12:00 comes before a building ending at 10:00; within each
    // group the earlier end wins, and equal ends keep the town's order.
    std::stable_sort(jobs.begin(), jobs.end(), [](const auto* a, const auto* b) {
        const bool aBattle = a->clazz == models::Town::JOB_UNIT_BATTLE;
        const bool bBattle = b->clazz == models::Town::JOB_UNIT_BATTLE;
        if (aBattle != bBattle)
            return aBattle;
        return a->dtEnd < b->dtEnd;
    });
    // Mark and Trim bracket one redraw; the rows are taken in between, in the sorted order.
    _nextListItemPool->Mark();
    std::string shown;
    for (const auto* next : jobs) {
        _nextListItemPool->AddTo(*container).SetData(*next);
        shown += (shown.empty() ? "" : ", ") + std::to_string(next->nextID) + " (" + next->clazz + " " + next->type + ")";
    }
    _nextListItemPool->Trim();
    engine::Log::Info("town: the jobs list shows " + shown);
}

std::vector<NextListItem*> NextListPage::Rows() const
{
    // Inactive children are left out, so the result holds only rows in use.
    std::vector<NextListItem*> rows;
    if (engine::GameObject* container = itemContainer.Get())
        for (engine::GameObject& child : container->Children())
            if (auto* row = child.GetComponent<NextListItem>(); row && child.ActiveSelf())
                rows.push_back(row);
    return rows;
}

} // namespace vorlApp::town
