#pragma once

#include "town/ambient/ASelfDestroyingMover.h"

namespace vorlApp::town {

// A Halloween car: drives forward at CarSpeed and is gone after destroyDelay seconds.
class traffic_halloween_move : public ASelfDestroyingMover {
public:
    traffic_halloween_move() : ASelfDestroyingMover(engine::Vector3::FORWARD) {}

    float CarSpeed = 2;
    float destroyDelay = 10;

protected:
    float CurrentSpeed() const override { return CarSpeed; }
    double Lifetime() const override { return destroyDelay; }
};

} // namespace vorlApp::town
