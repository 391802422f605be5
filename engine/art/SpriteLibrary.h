#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pictures of the client by name: each name of the art manifest (assets/art/manifest.json,
// compiled in) maps to shapes drawn in code and glyphs of the colour emoji font, with colours and
// an optional number badge; a family entry such as "achievements/{n}" gives every numbered name a
// picture of its own. Pictures are made on first use and shared; their pixels are painted when
// they are first drawn or read, and what cannot be drawn (a glyph no font has) is logged then. A
// name with no entry gives the marker picture and is logged once. Safe to call from any thread
// (one lock).
class SpriteLibrary {
public:
    static std::shared_ptr<const Sprite> Get(std::string_view name);
    static bool Has(std::string_view name);
    // What a missing or failed picture is drawn as: plainly visible.
    static std::shared_ptr<const Sprite> Marker();
    // The exact names of the manifest, then its families' patterns.
    static std::vector<std::string> Names();
    // Paints pictures handed out but not painted yet, in name order, while less than seconds have
    // passed: a window spends its spare frame time on them, so that a page opened later does not
    // stall its first frame on painting. Not from inside a painting.
    static void PaintWaiting(double seconds);

    // Replaces the manifest (tests, tools); its problems are logged. Pictures made so far are
    // forgotten (those handed out stay valid).
    static void LoadManifest(std::string_view json);
    // Back to the compiled-in manifest.
    static void LoadBuiltInManifest();
};

} // namespace engine
