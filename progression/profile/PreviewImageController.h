#pragma once

#include <map>
#include <string>

#include "models/constants/AvatarItem.h"
#include "progression/profile/ProfileImage.h"

namespace vorlApp::progression {

// The avatar editor's preview: the working selection (slot to item) drawn like the profile
// picture. Shirts are worn under the upper body and not drawn.
class PreviewImageController final : public ProfileImage {
public:
    using Selection = std::map<std::string, models::constants::AvatarItem>;

    void SetData(const Selection& actives);
    // The picture's ten values of a selection: 0 for an empty slot, background and frame 0.
    static std::vector<int> Values(const Selection& actives);
};

} // namespace vorlApp::progression
