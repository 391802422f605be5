#pragma once

#include "social/ranking/ARankingEntry.h"

namespace vorlApp::social {

// A leader board row with the player's rank picture.
class RankingEntry final : public ARankingEntry {
public:
    engine::WeakRef<engine::Image> _imgRank;

protected:
    void ShowRankPicture(const core::actions::UserRankProfile& row) override;
    void HideRankPicture() override;
};

} // namespace vorlApp::social
