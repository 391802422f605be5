/*
 * Passes up to two achievements on to the row's tiles.
 */
#include "progression/profile/AchievementRowEntity.h"

#include "engine/scene/GameObject.h"
#include "progression/profile/AchievementEntity.h"

namespace vorlApp::progression {

void AchievementRowEntity::SetData(const models::constants::Achievement* leftAchievement,
    const models::constants::Achievement* rightAchievement)
{
    if (AchievementEntity* tile = left.Get(); tile && leftAchievement)
        tile->SetData(*leftAchievement);
    if (AchievementEntity* tile = right.Get()) {
        // Set both ways, because a reused row may have hidden this tile before. The left tile is
        // not switched: without an achievement it keeps its former content.
        tile->GetGameObject().SetActive(rightAchievement != nullptr);
        if (rightAchievement)
            tile->SetData(*rightAchievement);
    }
}

} // namespace vorlApp::progression
