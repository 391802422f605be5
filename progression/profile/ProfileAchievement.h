#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"

namespace vorlApp::progression {

// One icon of the profile page's latest achievements: the achievement's picture on its own image.
class ProfileAchievement final : public engine::Component {
public:
    // `stage` is not shown.
    void SetData(int acvID, int stage = 0);

private:
    engine::Subscription _loaded;
};

} // namespace vorlApp::progression
