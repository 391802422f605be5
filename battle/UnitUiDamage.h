#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace vorlApp::models::constants {
struct Unit;
}

namespace battle {

// One hit on a unit label: the shooter's type icon and the kills; its fade-out takes the group's
// alpha down to 0, and the label clears it away after that.
class UnitUiDamage final : public engine::Component {
public:
    static constexpr const char* FADE_OUT_TRIGGER = "DamageFadeOut";

    engine::WeakRef<engine::Animator> animator;
    engine::WeakRef<engine::CanvasGroup> group;
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> text;

    void SetData(const vorlApp::models::constants::Unit& unit, int damage);
    void FadeOut();
    float Alpha() const;
};

} // namespace battle
