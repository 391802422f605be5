#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Image;
class Slider;
} // namespace engine

namespace vorlApp::social {

// The compact rank display: the player's rank icon and the progress to the next rank, redrawn
// only when the rank points change.
class RankBar final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Image> image;

    void OnUserChanged();
    void Refresh();

    // A bar of `size` under parent: the icon at the left, the slider filling the rest.
    static RankBar& Build(engine::GameObject& parent, engine::Vector2 size);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _prevRankPoints = -1;
    engine::Subscription _uiReady;
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::social
