#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class ResourceHolder;

// The sizes of the three group-logo sets: the numbers a group logo may name of each layer.
constexpr int LOGO_BACKGROUNDS = 12;
constexpr int LOGO_MIDDLES = 12;
constexpr int LOGO_FOREGROUNDS = 20;

// The sprite registry "ResourceHolder" over the art: each array takes the manifest's pictures named
// "<array>/<key>", the kinds keyed by id also their family "<array>/{n}", and the empty picture is
// the fallback.
ResourceHolder& BuildResourceHolder(engine::GameObject* parent = nullptr);

} // namespace scene::ui
