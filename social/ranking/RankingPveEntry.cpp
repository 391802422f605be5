/*
 * Shows the challenge rank on a leader board row. The number is written at once, while its picture
 * is set from a resource event.
 */
#include "social/ranking/RankingPveEntry.h"

#include "core/actions/GetRanking.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::social {

void RankingPveEntry::ShowRankPicture(const core::actions::UserRankProfile& row)
{
    const int rank = row.challengeRank;
    if (_imgChallengeRank)
        _imgChallengeRank->GetGameObject().SetActive(true);
    if (_textChallengeRank) {
        _textChallengeRank->GetGameObject().SetActive(true);
        _textChallengeRank->SetText(std::to_string(rank));
    }
    // Captured weakly, with the rank by value, so the callback can outlive the image and the
    // profile without touching either.
    engine::WeakRef<engine::Image> image = _imgChallengeRank;
    _pictureLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([image, rank](scene::ui::ResourceHolder& holder) {
        if (image)
            image->SetSprite(holder.challengeRanksNamed[scene::ui::ResourceHolder::ChallengeRankKey(rank)]);
    });
}

void RankingPveEntry::HideRankPicture()
{
    // Gives up the pending picture first, so a later resource event isn't left to update a hidden
    // image.
    _pictureLoaded = {};
    if (_imgChallengeRank)
        _imgChallengeRank->GetGameObject().SetActive(false);
    if (_textChallengeRank)
        _textChallengeRank->GetGameObject().SetActive(false);
}

} // namespace vorlApp::social
