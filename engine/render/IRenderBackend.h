#pragma once

#include <string>

namespace engine {

// Where frames go: nowhere (headless), an offscreen surface, or a window. The application calls
// PollEvents in the runtime's input phase and RenderFrame in its render phase.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // A window hands its pointer, key and window events to engine::Input here.
    virtual void PollEvents() {}
    // Draws every registered draw source (DrawSources) as one frame.
    virtual void RenderFrame() = 0;
    // Writes the last frame drawn as a PNG file. False, with a log line, when nothing was drawn or
    // the file could not be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// Headless: no drawing work at all.
class NullRenderBackend final : public IRenderBackend {
public:
    void RenderFrame() override {}
    bool SaveScreenshot(const std::string& path) override;
};

} // namespace engine
