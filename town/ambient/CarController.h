#pragma once

#include "town/ambient/ASelfDestroyingMover.h"

namespace vorlApp::town {

// A town car: drives along its own x axis at a speed drawn from [minSpeed, maxSpeed] and is gone
// after 15 units.
class CarController : public ASelfDestroyingMover {
public:
    CarController() : ASelfDestroyingMover(engine::Vector3::RIGHT) {}

    float minSpeed = 1;
    float maxSpeed = 2;

    float SpeedDrawn() const { return _speed; }

protected:
    void Prepare() override;
    float CurrentSpeed() const override { return _speed; }
    // A speed of 0 would keep the car for ever; it goes at once instead.
    double Lifetime() const override { return _speed > 0 ? 15.0 / _speed : 0.0; }

private:
    float _speed = 0;
};

} // namespace vorlApp::town
