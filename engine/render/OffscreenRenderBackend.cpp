/*
 * Owns a memory surface, SDL's software renderer on it and the SdlDrawer that draws through that
 * renderer; the three are created and destroyed together. Both frame calls end in Render, which
 * first matches the surface to the Screen size, then collects a draw list from the draw sources,
 * hands it to the drawer and presents. SaveScreenshot and GetPixel read the surface afterwards.
 * The null backend's SaveScreenshot logs an error and reports failure.
 */
#include "engine/render/OffscreenRenderBackend.h"

#include "engine/platform/LoadedLibraries.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawSource.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlDrawer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

namespace engine {

bool NullRenderBackend::SaveScreenshot(const std::string& path)
{
    Log::Error(fmt::format("no screenshot written to {}: this run draws nothing", path));
    return false;
}

OffscreenRenderBackend::OffscreenRenderBackend(int width, int height)
{
    // SetSize raises sides below 1, so the size is read back for Create: (0, 600) makes a 1x600
    // surface.
    Screen::SetSize(width, height);
    Create(Screen::Width(), Screen::Height());
}

OffscreenRenderBackend::~OffscreenRenderBackend()
{
    Destroy();
}

void OffscreenRenderBackend::Create(int width, int height)
{
    // SDL's software renderer has its fast blending and blitting for this layout: in RGBA byte order
    // the same frame takes about three times as long.
    _surface = engine::Loaded().SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface)
        throw std::runtime_error(fmt::format("offscreen surface {}x{}: {}", width, height, engine::Loaded().SDL_GetError()));
    _renderer = engine::Loaded().SDL_CreateSoftwareRenderer(_surface);
    // When the constructor throws, the destructor does not run, so the surface is freed here.
    // Nulling it keeps a later Destroy from freeing it twice when Create was called from Render.
    if (!_renderer) {
        engine::Loaded().SDL_FreeSurface(_surface);
        _surface = nullptr;
        throw std::runtime_error(fmt::format("software renderer: {}", engine::Loaded().SDL_GetError()));
    }
    engine::Loaded().SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // The surface keeps what was drawn on it: the drawer keeps its frame there.
    _drawer = std::make_unique<SdlDrawer>(_renderer, SdlDrawer::Output::Kept, _keeping);
}

void OffscreenRenderBackend::Destroy()
{
    // Textures belong to the renderer: they go first.
    _drawer.reset();
    if (_renderer)
        engine::Loaded().SDL_DestroyRenderer(_renderer);
    if (_surface)
        engine::Loaded().SDL_FreeSurface(_surface);
    // If Create throws after this, the destructor calls Destroy again and finds nothing left to
    // free.
    _renderer = nullptr;
    _surface = nullptr;
}

void OffscreenRenderBackend::SetKeeping(SdlDrawer::Keeping keeping)
{
    // Remembered here as well as in the drawer, since a resize builds a new drawer from _keeping.
    _keeping = keeping;
    _drawer->SetKeeping(keeping);
}

FrameDamage::Extent OffscreenRenderBackend::LastExtent() const
{
    return _drawer->LastExtent();
}

// The surface's own width: after Screen::SetSize it stays the old one until the next frame is
// rendered.
int OffscreenRenderBackend::Width() const
{
    return _surface->w;
}

int OffscreenRenderBackend::Height() const
{
    return _surface->h;
}

void OffscreenRenderBackend::RenderFrame()
{
    Render(nullptr);
}

void OffscreenRenderBackend::RenderFrameWithout(const std::function<bool(const DrawBatch&)>& leaveOut)
{
    Render(&leaveOut);
}

void OffscreenRenderBackend::Render(const std::function<bool(const DrawBatch&)>* leaveOut)
{
    if (Screen::Width() != _surface->w || Screen::Height() != _surface->h) {
        Destroy();
        Create(Screen::Width(), Screen::Height());
    }
    _list.Clear();
    DrawSources::DrawAll(_list, _surface->w, _surface->h);
    // The filtered list replaces _list, so LastFrame also shows the frame without the batches left
    // out. Each clip is set before its triangles are added.
    if (leaveOut) {
        DrawList kept;
        for (const DrawBatch& batch : _list.Batches())
            if (!(*leaveOut)(batch)) {
                kept.SetClip(batch.clip);
                kept.AddTriangles(batch.texture, batch.vertices, batch.indices);
            }
        _list = std::move(kept);
    }
    _drawer->DrawFrame(_list, _surface->w, _surface->h);
    // SDL may queue drawing commands until the present; only then can the surface be read for
    // pixels or a screenshot.
    engine::Loaded().SDL_RenderPresent(_renderer);
    ++_frames;
}

bool OffscreenRenderBackend::SaveScreenshot(const std::string& path)
{
    if (_frames == 0) {
        Log::Error(fmt::format("no screenshot written to {}: no frame was drawn", path));
        return false;
    }
    if (const auto error = WritePng(*_surface, path)) {
        Log::Error(fmt::format("the screenshot could not be written to {}: {}", path, *error));
        return false;
    }
    return true;
}

Color32 OffscreenRenderBackend::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _surface->w || y >= _surface->h)
        return {};
    // Rows are pitch bytes apart and a pixel takes 4 bytes: with a pitch of 400, pixel (3, 2)
    // starts at byte 2 * 400 + 3 * 4 = 812.
    const auto* row = static_cast<const std::uint8_t*>(_surface->pixels) + static_cast<std::ptrdiff_t>(y) * _surface->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
    Color32 color;
    engine::Loaded().SDL_GetRGBA(pixel, _surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

} // namespace engine
