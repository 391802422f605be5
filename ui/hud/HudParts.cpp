/*
 * Holds the one shared registry of part builders, created on first use.
 */
#include "ui/hud/HudParts.h"

namespace scene::ui {

engine::Registry<HudPartBuilder>& HudPartRegistry()
{
    static engine::Registry<HudPartBuilder> registry{"HUD parts"};
    return registry;
}

} // namespace scene::ui
