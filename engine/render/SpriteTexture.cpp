/*
 * Holds a bitmap's size apart from its pixels, in a state that copies share. Get fills in the
 * pixels under a lock on first use; later calls return them without locking.
 */
#include "engine/render/SpriteTexture.h"

namespace engine {

SpriteTexture::SpriteTexture(std::shared_ptr<const Bitmap> bitmap)
{
    if (!bitmap)
        return;
    _state = std::make_shared<State>();
    _state->width = bitmap->Width();
    _state->height = bitmap->Height();
    _state->bitmap = std::move(bitmap);
    _state->painted = true;
}

SpriteTexture::SpriteTexture(int width, int height, Paint paint) : _state(std::make_shared<State>())
{
    _state->width = width;
    _state->height = height;
    _state->paint = std::move(paint);
}

bool SpriteTexture::Painted() const
{
    return _state && _state->painted.load(std::memory_order_acquire);
}

const std::shared_ptr<const Bitmap>& SpriteTexture::Get() const
{
    static const std::shared_ptr<const Bitmap> NONE;
    if (!_state)
        return NONE;
    if (!_state->painted.load(std::memory_order_acquire)) {
        std::lock_guard lock(_state->mutex);
        // Checked again under the lock, since another thread may have painted while this one
        // waited.
        if (!_state->painted.load(std::memory_order_relaxed)) {
            // A paint that throws leaves the texture unpainted, to be tried again.
            _state->bitmap = _state->paint();
            _state->paint = nullptr;
            // Stored after the bitmap, so that a thread which reads true here also sees the
            // finished bitmap.
            _state->painted.store(true, std::memory_order_release);
        }
    }
    return _state->bitmap;
}

} // namespace engine
