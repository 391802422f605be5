#pragma once

#include <vector>

#include "core/actions/SearchGroup.h"
#include "engine/scene/Component.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

// The owner of the group search's recycling rows: the groups of the last answer, in its order.
class GroupListScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<core::actions::SearchGroupInfo> data);
    // To the top, bound again from the first group.
    void ToFirst();
    const std::vector<core::actions::SearchGroupInfo>& Data() const { return _data; }

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<core::actions::SearchGroupInfo> _data;
};

} // namespace vorlApp::social
