#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
}

namespace vorlApp::progression {

// One medal of the profile page: the picture of a map region, faded while not yet earned.
class ProfileMedal final : public engine::Component {
public:
    // Set in the layout (the builder wires it).
    engine::WeakRef<engine::Image> image;

    void SetData(int medalID);
    void SetOpacity(float opacity);
    int MedalID() const { return _medalID; }

private:
    int _medalID = 0;
    engine::Subscription _loaded;
};

} // namespace vorlApp::progression
