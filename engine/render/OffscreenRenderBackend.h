#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/SdlDrawer.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Draws frames into a surface in memory with SDL's software renderer: screenshots without a
// display, and pixel checks in tests. Sets the screen size to its own; a later change of
// Screen::SetSize resizes the surface at the next frame.
class OffscreenRenderBackend final : public IRenderBackend {
public:
    OffscreenRenderBackend(int width, int height);
    ~OffscreenRenderBackend() override;
    OffscreenRenderBackend(const OffscreenRenderBackend&) = delete;
    OffscreenRenderBackend& operator=(const OffscreenRenderBackend&) = delete;

    void RenderFrame() override;
    // Draws a frame without the batches leaveOut picks: what lies behind some of what a frame
    // shows (its texts, say).
    void RenderFrameWithout(const std::function<bool(const DrawBatch&)>& leaveOut);
    bool SaveScreenshot(const std::string& path) override;

    int Width() const;
    int Height() const;
    // A pixel of the last frame, from the top-left corner; clear outside the frame.
    Color32 GetPixel(int x, int y) const;
    // The last frame's draw list, for tests that look at what was drawn rather than at pixels.
    const DrawList& LastFrame() const { return _list; }
    // Frames are kept and only what changed is drawn again (SdlDrawer::DrawFrame), unless told to
    // draw every frame whole.
    void SetKeeping(SdlDrawer::Keeping keeping);
    // How the last frame was drawn: nothing again, parts, or whole.
    FrameDamage::Extent LastExtent() const;
    bool HasFrame() const { return _frames > 0; }

private:
    void Create(int width, int height);
    void Destroy();
    void Render(const std::function<bool(const DrawBatch&)>* leaveOut);

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlDrawer> _drawer;
    DrawList _list;
    long _frames = 0;
    SdlDrawer::Keeping _keeping = SdlDrawer::Keeping::ChangedParts;
};

} // namespace engine
