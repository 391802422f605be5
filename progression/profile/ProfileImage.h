#pragma once

#include <string_view>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Prefab.h"
#include "models/profiles/IProfile.h"
#include "ui/widgets/AbstractAvatarImage.h"

namespace vorlApp::progression {

// The large avatar of the profile page: the body and worn items without background or frame.
// An avatar string that cannot be read is logged with the reader's message and draws nothing.
class ProfileImage : public scene::ui::AbstractAvatarImage {
public:
    static constexpr engine::Vector2 SIZE{400, 520};

    void SetData(const models::profiles::IProfile& profile);
    // The ten values of a picture, drawn as soon as the sprite registry has loaded.
    void DrawValues(std::vector<int> values);
    bool Drawn() const { return _drawn; }

    // The eight layers, anchored at the picture's top-left, in drawing order, on `root`.
    template<class Picture>
    static Picture& Build(engine::GameObject& root);

private:
    engine::Subscription _loaded;
    bool _drawn = false;
};

} // namespace vorlApp::progression
