#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "models/profiles/IProfile.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::social {

// The data side of a leader board's recycling rows.
class RankingScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(std::vector<std::shared_ptr<const models::profiles::IProfile>> profiles) { _data = std::move(profiles); }
    const std::vector<std::shared_ptr<const models::profiles::IProfile>>& GetData() const { return _data; }
    // Binds the rows from the top again.
    void ToFirst();

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    std::vector<std::shared_ptr<const models::profiles::IProfile>> _data;
};

} // namespace vorlApp::social
