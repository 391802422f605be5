#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::progression {

// One tile of the medals page: a map region's picture and name, faded while not conquered.
class Medal final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> title;
    int medalID = 0;

    void SetData(int id);
    void Unlocked(bool unlocked);

private:
    engine::Subscription _loaded;
};

} // namespace vorlApp::progression
