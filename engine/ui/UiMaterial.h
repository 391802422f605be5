#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {

// How a UI graphic's picture is drawn. The default draws it as it is; Greyscale draws it in grey
// (each pixel's luminance), as pages do for locked or unavailable items. Materials are shared.
class UiMaterial {
public:
    enum class Effect { None, Greyscale };

    explicit UiMaterial(Effect effect) : _effect(effect) {}
    Effect GetEffect() const { return _effect; }

    static std::shared_ptr<const UiMaterial> Greyscale();

    // The bitmap as this material draws it: itself, or a grey copy made once per bitmap version
    // and shared while the bitmap lives.
    std::shared_ptr<const Bitmap> Apply(const std::shared_ptr<const Bitmap>& bitmap) const;
    // The colour of an untextured graphic as this material draws it.
    Color32 Apply(Color32 color) const;

private:
    Effect _effect;
};

} // namespace engine
