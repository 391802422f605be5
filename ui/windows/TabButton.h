#pragma once

#include <memory>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
struct Sprite;
} // namespace engine

namespace scene::ui {

class PageCollectionTab;

// The button of one tab in a tab strip.
class TabButton final : public engine::Component {
public:
    static constexpr float INACTIVE_ALPHA = 0.6f;

    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Image> background;
    // A caption follows the state in its own colours instead of fading with the button.
    engine::WeakRef<engine::Text> caption;
    engine::Color activeColor = engine::Color::WHITE;
    engine::Color inactiveColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color activeCaptionColor{0.17f, 0.13f, 0.09f, 1};
    engine::Color inactiveCaptionColor = engine::Color::WHITE;

    // With a disabled sprite the icon tells the states apart; without one the icon stays and the
    // background's colour and, without a caption, the button's group alpha do.
    void SetActive(bool active);
    void SetData(std::shared_ptr<const engine::Sprite> enabled, std::shared_ptr<const engine::Sprite> disabled);
    // A click on the button selects the tab.
    void RegisterTarget(PageCollectionTab& tab);

private:
    std::shared_ptr<const engine::Sprite> _enabled;
    std::shared_ptr<const engine::Sprite> _disabled;
};

} // namespace scene::ui
