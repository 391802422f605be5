#pragma once

#include <memory>

#include "battle/UnitTemplateType.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

namespace battle {

// The battle's 3D art, made in code like the town's buildings: a figure per unit type (body and
// weapon; the computer gang in suits), its side band, the slot discs, and the actor templates
// with their animator, whose clips are made here too: idle, running, one loop of shooting as long
// as the type's loop of the timing table (the flash at its shot moment), and falling dead.
class UnitArt {
public:
    // Figures are this tall; the label point floats above.
    static constexpr float FIGURE_HEIGHT = 0.32f;

    // index: the type's position in the rules' battle (or defense) unit list.
    static std::shared_ptr<const engine::Mesh> Figure(int index, UnitTemplateType kind);
    // A formation slot's disc on the ground, SLOT_RADIUS across from its middle.
    static constexpr float SLOT_RADIUS = 0.1f;
    static std::shared_ptr<const engine::Mesh> Slot();
    // The actor of the type of that position, with its animator, walking agent, sounds, shadow,
    // label point and flash.
    static engine::Prefab Template(int index, UnitTemplateType kind);
    // The side band takes the attacker's or the defender's colour.
    static void PaintSide(engine::GameObject& actor, bool attacker);
};

} // namespace battle
