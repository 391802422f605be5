#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace scene::ui {

// The buy and upgrade button of the pages: green for a plain purchase, orange where the player
// pays with coins, with one label. A request locks it while it runs, as it locks a plain button
// (SetButton takes either).
class UpgradeButton2 : public engine::Component {
public:
    enum class Style { DEFAULT = 0, COINS = 1 };

    static constexpr engine::Color DEFAULT_COLOR{0, 170 / 255.0f, 61 / 255.0f, 1};
    static constexpr engine::Color COIN_COLOR{222 / 255.0f, 136 / 255.0f, 0, 1};
    // The caption on the coins' orange; white on the green.
    static constexpr engine::Color COIN_LABEL_COLOR{46 / 255.0f, 42 / 255.0f, 36 / 255.0f, 1};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> label;

    // The button's: false without one.
    bool Interactable() const;
    void SetInteractable(bool interactable);

    // Each writes only what changes: pages call them on every redraw.
    void SetStyle(Style style);
    void SetLabel(std::string_view labelText);

    // A tintable button picture with a label over it, 220 by 64 units.
    static void Build(engine::GameObject& root);
    static engine::Prefab Template();
};

} // namespace scene::ui
