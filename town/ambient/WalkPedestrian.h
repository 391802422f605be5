#pragma once

#include "town/ambient/AWaypointWalker.h"

namespace vorlApp::town {

// A way-point walker that looks at every physics step, in step with its body, whether it came
// within a squared distance of 0.05 of its way point.
class WalkPedestrian : public AWaypointWalker {
public:
    WalkPedestrian() : AWaypointWalker(0.05f) {}

protected:
    void FixedUpdate() override { CheckArrival(); }
};

} // namespace vorlApp::town
