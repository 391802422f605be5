#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "models/User.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::progression {

// The owner of the quests window's recycling rows: the sorted quests, one row each.
class QuestScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<models::User::UserQuest> data) { _data = std::move(data); }
    const std::vector<models::User::UserQuest>& Data() const { return _data; }
    // Binds the rows again from the top without scrolling.
    void Refresh();
    // Scrolls to the top and binds from row 0.
    void ToFirst();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<models::User::UserQuest> _data;
};

} // namespace vorlApp::progression
