#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::social {

// One enemy unit type of a challenge level: its count, the icon tinted by how it compares with the
// level's average (green below, white about even, red above).
class ChallengeUnit final : public engine::Component {
public:
    engine::WeakRef<engine::Text> unitNumText;
    engine::WeakRef<engine::Image> unitIconImage;

    void SetData(int num, float avg);
    // The tint of a count against the average; an average of 0 leaves it white.
    static engine::Color Tint(int num, float avg);
};

} // namespace vorlApp::social
