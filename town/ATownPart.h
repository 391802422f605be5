#pragma once

#include <functional>

#include "engine/registry/Registry.h"
#include "engine/scene/Component.h"

namespace vorlApp::town {

class TownController;

// A part of the own town that a feature above the town adds, such as the seasonal decorations:
// built once with the town, under it, and told when the intro starts and ends.
class ATownPart : public engine::Component {
public:
    virtual void PrepareForIntro(bool introRunning) = 0;

    // Builds the part under the town.
    using Builder = std::function<ATownPart&(TownController& town)>;
    // The parts by name, as the feature folders offer them from their Register().
    static engine::Registry<Builder>& Registry();
};

} // namespace vorlApp::town
