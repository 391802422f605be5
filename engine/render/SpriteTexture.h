#pragma once

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

// The bitmap a sprite cuts its rectangle from, either given or painted when first asked for: a
// picture nobody draws costs its size and its recipe, not its pixels. The size is known without
// painting. Copies share the one bitmap; painting happens once, whichever thread asks first.
class SpriteTexture {
public:
    using Paint = std::function<std::shared_ptr<const Bitmap>()>;

    SpriteTexture() = default;
    SpriteTexture(std::nullptr_t) {}
    // Implicit, so that a sprite takes a bitmap as it always did.
    SpriteTexture(std::shared_ptr<const Bitmap> bitmap);
    // paint must give a bitmap of width by height pixels.
    SpriteTexture(int width, int height, Paint paint);

    explicit operator bool() const { return _state != nullptr; }
    int Width() const { return _state ? _state->width : 0; }
    int Height() const { return _state ? _state->height : 0; }
    // Whether the pixels exist yet.
    bool Painted() const;

    // The bitmap, painted now if it was not yet; null for no texture.
    const std::shared_ptr<const Bitmap>& Get() const;
    const Bitmap* get() const { return Get().get(); }
    const Bitmap* operator->() const { return Get().get(); }
    const Bitmap& operator*() const { return *Get(); }
    operator const std::shared_ptr<const Bitmap>&() const { return Get(); }

private:
    struct State {
        int width = 0;
        int height = 0;
        std::mutex mutex;
        std::atomic<bool> painted = false;
        Paint paint;
        std::shared_ptr<const Bitmap> bitmap;
    };

    std::shared_ptr<State> _state;
};

} // namespace engine
