/*
 * Draws the speed once, before the base class reads the lifetime derived from it.
 */
#include "town/ambient/CarController.h"

#include "engine/scene/Random.h"

namespace vorlApp::town {

void CarController::Prepare()
{
    _speed = engine::Random::Range(minSpeed, maxSpeed);
}

} // namespace vorlApp::town
