#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::social {

// One rank of the rank overview: its number, icon and name, on a background that alternates
// between the odd and even ranks and turns green for the player's own rank.
class RankItem final : public engine::Component {
public:
    struct Colors {
        engine::Color background;
        engine::Color number;
        engine::Color text;
    };
    // The numbers are fainter than the names, yet opaque enough to read (at least 4.5:1).
    static constexpr Colors LIGHT{{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 16 / 255.0f},
        {235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 176 / 255.0f}, {235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1}};
    static constexpr Colors DARK{{0, 0, 0, 0}, {235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 176 / 255.0f},
        {235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1}};
    static constexpr Colors CURRENT{{0, 170 / 255.0f, 61 / 255.0f, 1}, {41 / 255.0f, 40 / 255.0f, 39 / 255.0f, 1},
        {41 / 255.0f, 40 / 255.0f, 39 / 255.0f, 1}};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> rankNumber;
    engine::WeakRef<engine::Text> rankName;
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Image> bgImage;

    void Init(int rank);
    // The odd ranks dark, the even ones light.
    void SetNormal();
    void SetCurrent();
    int rank() const { return _rank; }

private:
    void Apply(const Colors& colors);

    int _rank = 0;
};

} // namespace vorlApp::social
