#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/Achievement.h"

namespace vorlApp::progression {

class AchievementEntity;

// One row of the achievements list: two tiles side by side; the right one hides at an odd end.
class AchievementRowEntity final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<AchievementEntity> left;
    engine::WeakRef<AchievementEntity> right;

    void SetData(const models::constants::Achievement* leftAchievement, const models::constants::Achievement* rightAchievement);
};

} // namespace vorlApp::progression
