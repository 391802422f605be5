#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::models::constants {
struct Quest;
}

namespace vorlApp::models::types {
class Quest;
}

namespace scene::ui {

// A quest the server has just given the player, with the quest's picture. Only the picture and the
// header come from the quest; the description and the reward row keep the layout's content.
class AQuestFeedback : public AbstractFeedback {
public:
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> header;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Text> rewardText;
    engine::WeakRef<engine::GameObject> rewardSpacer;
    engine::WeakRef<engine::Image> rewardIcon;

protected:
    AQuestFeedback();

    // The quest's catalogue entry; a quest the catalogue lacks is logged and stands for itself
    // (its title still comes from the text table), without a picture.
    vorlApp::models::constants::Quest Lookup(const vorlApp::models::types::Quest& quest);

private:
    engine::Subscription _iconLoaded;
};

} // namespace scene::ui
