#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::social {

// A member's group rank as a small badge in the colours of the group's logo: the frame and the
// label take the foreground's colour, the background the middle's.
class GroupMemberBadge final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> txtRank;
    engine::WeakRef<engine::Image> bgImage;
    engine::WeakRef<engine::Image> frameImage;
    // By logo layer number, from 1.
    std::vector<engine::Color> colors;

    // A string that is no logo, or names a layer the table has no colour for, changes nothing.
    void SetColor(std::string_view groupImage);
    void SetRank(int groupRank);
};

} // namespace vorlApp::social
