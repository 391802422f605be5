#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Text;
}

namespace vorlApp::map {

// One reward row of the liberation window: the reward key it shows ("rankPoints", a ware, ...),
// set on the template, and its amount.
class LiberationRewardItem : public engine::Component {
public:
    engine::WeakRef<engine::Text> amount;
    std::string type;
};

} // namespace vorlApp::map
