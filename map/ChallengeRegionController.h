#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::map {

class Region;

// The challenge region (mesh tag "challengeRegion"), shown once every numbered region is liberated;
// a tap opens the challenge ladder.
class ChallengeRegionController : public engine::Component {
public:
    engine::WeakRef<Region> region;

    // Opens the fullscreen window "challenge".
    void HandleClick();

protected:
    void Start() override;
};

} // namespace vorlApp::map
