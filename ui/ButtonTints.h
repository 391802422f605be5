#pragma once

namespace engine {
class GameObject;
}

namespace scene {

// The game's buttons do not light up under a hovering pointer: their highlighted tint is their
// normal one. The scene root applies it to every button of the loaded scenes when the game scene
// starts; builders of templates that are instantiated later apply it to their instances.
class ButtonTints {
public:
    // Every colour-tinted button of the subtree, inactive ones included.
    static void HighlightAsNormal(engine::GameObject& root);
};

} // namespace scene
