#pragma once

#include <vector>

#include "core/actions/GetGroupWars.h"
#include "engine/scene/Component.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

// The owner of the war history's recycling rows: the wars of the last answer, in its order.
class GroupWarListScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<core::actions::GroupWarEntry> data);
    // To the top, bound again from the first war.
    void ToFirst();
    const std::vector<core::actions::GroupWarEntry>& Data() const { return _data; }

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<core::actions::GroupWarEntry> _data;
};

} // namespace vorlApp::social
