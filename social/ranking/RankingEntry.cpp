/*
 * Supplies the rank picture for a leader board row, taking the sprite for the player's rank from
 * the game constants.
 */
#include "social/ranking/RankingEntry.h"

#include <exception>

#include "core/actions/GetRanking.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace vorlApp::social {

// Does nothing without an image field. The image is activated first, because HideRankPicture may
// have switched it off for the row's previous content. If the constants aren't there, the sprite
// stays as it was.
void RankingEntry::ShowRankPicture(const core::actions::UserRankProfile& row)
{
    if (!_imgRank)
        return;
    _imgRank->GetGameObject().SetActive(true);
    try {
        if (auto con = models::Models::con())
            _imgRank->SetSprite(con->GetRankSprite(row.rank()));
    } catch (const std::exception& e) {
        // A rank the rules have no picture for: the row goes on without it.
        engine::Log::Warning(std::string("ranking row: ") + e.what() + "; shown without it");
    }
}

void RankingEntry::HideRankPicture()
{
    if (_imgRank)
        _imgRank->GetGameObject().SetActive(false);
}

} // namespace vorlApp::social
