#pragma once

#include "town/ambient/ASelfDestroyingMover.h"

namespace vorlApp::town {

// A ghost: floats forward at ghostSpeed and is gone after destroyDelay seconds.
class ghost_move : public ASelfDestroyingMover {
public:
    ghost_move() : ASelfDestroyingMover(engine::Vector3::FORWARD) {}

    float ghostSpeed = 0.4f;
    float destroyDelay = 50;

protected:
    float CurrentSpeed() const override { return ghostSpeed; }
    double Lifetime() const override { return destroyDelay; }
};

} // namespace vorlApp::town
