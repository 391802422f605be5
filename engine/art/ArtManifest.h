#pragma once

#include "engine/art/Painter.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ArtShape { None, Rect, RoundRect, Pill, Circle, Diamond, Triangle, Arrow, Star, Check, Cross, Plus, Minus };

// One layer of a picture, drawn over the ones before it. Where a value is a list, a picture of a
// numbered family takes the entry at its number (wrapping round), so that the members differ.
struct ArtLayer {
    ArtShape shape = ArtShape::None;
    Direction direction = Direction::Right;
    int points = 5;
    // Corner radius in pixels; negative: a fifth of the shorter side.
    float radius = -1;
    // Left, top, width, height as parts of the picture (y down).
    Vector4 box{0, 0, 1, 1};
    std::vector<Color32> fill;
    std::vector<Color32> stroke;
    float strokeWidth = 0;
    // Characters drawn to fill the box (an emoji, a letter), in their own colours or in `color`.
    std::vector<std::string> glyph;
    std::vector<std::string> text;
    std::vector<Color32> color;
    float opacity = 1;
};

// A picture of the manifest: a size, the layers, the nine-slice border and an optional number
// badge. Texts may hold "{n}": the numbers of a family member's name, in order.
struct ArtEntry {
    int width = 64;
    int height = 64;
    // Left, bottom, right, top in pixels.
    Vector4 slice;
    Vector2 pivot{0.5f, 0.5f};
    std::vector<ArtLayer> layers;
    std::string badge;
    Color32 badgeColor{216, 58, 58, 255};
};

// The art manifest: pictures by name, and families of numbered names ("achievements/{n}",
// "unit_{n}_{n}") whose "{n}" stands for a whole number. An exact name comes before a family; of
// two families that match, the one with more fixed characters wins.
class ArtManifest {
public:
    // Reads the manifest's JSON text. Entries that do not read are left out and described in
    // problems, so that one bad entry costs only its own picture.
    static ArtManifest Parse(std::string_view json, std::vector<std::string>& problems);
    // The manifest compiled into the program (assets/art/manifest.json).
    static std::string_view BuiltIn();

    // The entry for a name and, for a family, the numbers its name holds; null when none matches.
    const ArtEntry* Find(std::string_view name, std::vector<long long>& numbers) const;
    // Exact names, then the families' patterns.
    std::vector<std::string> Names() const;

private:
    struct Family {
        std::string pattern;
        std::vector<std::string> literals; // the fixed parts between the numbers
        ArtEntry entry;
    };

    std::map<std::string, ArtEntry, std::less<>> _exact;
    std::vector<Family> _families;
};

} // namespace engine
