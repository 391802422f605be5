#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

// The two passes of a frame: the world (cameras, in depth order) first, the overlay (screen-space
// canvases, in sort order) above it.
enum class DrawPass { World = 0, Overlay = 1 };

// Something that adds triangles to the frame: a camera or a canvas. It registers itself while it
// is active (DrawSources::Add in OnEnable, Remove in OnDisable and its destructor).
class IDrawSource {
public:
    virtual ~IDrawSource() = default;
    virtual DrawPass Pass() const = 0;
    // Lower draws first within a pass; equal orders draw in registration order.
    virtual int DrawOrder() const = 0;
    // Adds this source's triangles for a frame of width x height pixels. The clip is unset on entry
    // and whatever the source leaves set is cleared after it.
    virtual void Draw(DrawList& list, int width, int height) = 0;
};

// The registry of draw sources of the process (main thread only).
class DrawSources {
public:
    static void Add(IDrawSource& source);
    // Safe for a source that is not registered.
    static void Remove(IDrawSource& source);
    static std::size_t Count() { return Entries().size(); }
    // Every registered source, world pass first, each pass by draw order. A source that throws is
    // logged and the frame goes on with the others.
    static void DrawAll(DrawList& list, int width, int height);

private:
    struct Entry {
        IDrawSource* source;
        std::uint64_t sequence;
    };
    static std::vector<Entry>& Entries();
};

} // namespace engine
