#pragma once

#include "engine/event/Subscription.h"
#include "social/ranking/ARankingEntry.h"

namespace vorlApp::social {

// A leader board row with the player's challenge rank, pictured per ten, and its number.
class RankingPveEntry final : public ARankingEntry {
public:
    engine::WeakRef<engine::Image> _imgChallengeRank;
    engine::WeakRef<engine::Text> _textChallengeRank;

protected:
    void ShowRankPicture(const core::actions::UserRankProfile& row) override;
    void HideRankPicture() override;

private:
    engine::Subscription _pictureLoaded;
};

} // namespace vorlApp::social
