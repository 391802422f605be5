#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Renderer;
}

namespace vorlApp::map {

// A coloured mesh of the map, a region or one of its sectors: its colour is a per-object override
// of the shader colour "_Color", so the shared material is never written. The map draws opaque:
// the colour's alpha byte is kept (Color()) but not drawn.
class Region : public engine::Component {
public:
    // Set up by the builder.
    engine::WeakRef<engine::Renderer> mesh;

    void SetColor(engine::Color32 color);
    // The colour last set; none before the first.
    std::optional<engine::Color32> Color() const { return _color; }

private:
    // The id of "_Color", looked up once.
    static int ColorID();

    std::optional<engine::MaterialPropertyBlock> _colorBlock;
    std::optional<engine::Color32> _color;
};

} // namespace vorlApp::map
