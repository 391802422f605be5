#pragma once

#include <string>
#include <string_view>

#include "ui/widgets/Widgets.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace battle {

class BattlePartyOverlayController;
class BoosterController;

// The pieces the battle's HUD parts, pages and windows are built of.
class BattleWidgets {
public:
    // A text that fills its parent, its content from the text table by key.
    static engine::Text& Caption(engine::GameObject& parent, std::string key, int fontSize,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A text of its own rectangle.
    static engine::Text& Line(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place, int fontSize,
                              engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
    // A picture button with a caption from the text table.
    static engine::Button& KeyButton(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                     std::string key, std::string_view sprite = "button");
    // A side panel: role, picture and name, rank, the three counters and the booster row.
    static BattlePartyOverlayController& PartyPanel(std::string name, engine::GameObject& parent, const scene::ui::widgets::Place& place);
    // The booster bar: a toggle per type of the list, each with its three looks.
    static BoosterController& BoosterBar(engine::GameObject& parent, const scene::ui::widgets::Place& place,
                                         std::initializer_list<const char*> types);
};

} // namespace battle
