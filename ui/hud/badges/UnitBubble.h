#pragma once

#include <memory>

#include "ui/hud/badges/ABadge.h"

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace scene::ui {

// The number of battle units, on the warning picture while more can be recruited; shown as the
// layout has it.
class UnitBubble final : public ABadge {
public:
    engine::WeakRef<engine::Text> caption;
    std::shared_ptr<const engine::Sprite> normal;
    std::shared_ptr<const engine::Sprite> warning;

    void Refresh() override;

protected:
    void Awake() override;
    vorlApp::models::ChangeSubscription Subscribe() override;

private:
    engine::WeakRef<engine::Image> _image;
};

} // namespace scene::ui
