#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class Graphic;
} // namespace engine

namespace scene::ui {

// Base of the logos whose profile kind is fixed (a player's, a group's): one picture, a fixed
// child scaled to the logo, and the tap area.
class AFixedLogo : public engine::Component {
public:
    // Set in the layout (the builder wires it).
    engine::WeakRef<engine::Button> button;

protected:
    // kind names the logo in the error of a missing button.
    explicit AFixedLogo(std::string_view kind) : _kind(kind) {}

    void Start() override { SetUp(); }
    virtual engine::Component* PictureComponent() const = 0;

    // Draws the picture with draw (which throws for data it cannot show: logged, the picture is
    // hidden), then links the tap to open with a tint on `tint`, or leaves the button inert.
    void Show(const std::function<void()>& draw, engine::Graphic* tint, std::function<void()> open, bool profileLink);

private:
    // Once: the button's colours, the picture scaled to the logo.
    void SetUp();

    std::string_view _kind;
    bool _profileLink = true;
    bool _setUp = false;
};

} // namespace scene::ui
