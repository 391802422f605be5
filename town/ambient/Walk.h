#pragma once

#include "town/ambient/AWaypointWalker.h"

namespace vorlApp::town {

// A way-point walker that looks every frame whether it came within 1 unit of its way point.
class Walk : public AWaypointWalker {
public:
    Walk() : AWaypointWalker(1.0f) {}

protected:
    void Update() override { CheckArrival(); }
};

} // namespace vorlApp::town
