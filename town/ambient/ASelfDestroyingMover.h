#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace vorlApp::town {

// Something spawned that moves straight along one of its own axes and removes its object after a
// while: cars and ghosts.
class ASelfDestroyingMover : public engine::Component {
protected:
    explicit ASelfDestroyingMover(engine::Vector3 localAxis) : _localAxis(localAxis) {}

    // From the start on: how fast it moves and after how many seconds its object goes.
    virtual float CurrentSpeed() const = 0;
    virtual double Lifetime() const = 0;
    // Before the lifetime is read.
    virtual void Prepare() {}

    void Start() override;
    void Update() override;

private:
    engine::Vector3 _localAxis;
};

} // namespace vorlApp::town
