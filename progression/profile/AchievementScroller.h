/*
 * Declares the data source between the achievements page and the scroll list, keeping its own copy
 * of the achievements and their row count.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "models/constants/Achievement.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::progression {

// The owner of the achievements list's recycling rows, two achievements to a row.
class AchievementScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    // Replaces the data without redrawing; Refresh has to follow for the rows to show it.
    void SetData(std::vector<models::constants::Achievement> data);
    const std::vector<models::constants::Achievement>& Data() const { return _data; }
    int Rows() const { return _max; }
    void Refresh();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    // Rows are given pointers into this vector, valid only until the next SetData.
    std::vector<models::constants::Achievement> _data;
    int _max = 0;
};

} // namespace vorlApp::progression
