#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class Training;

// The fullscreen window "training", hidden, under the overlay's fullscreen layer: the cards of the
// battle unit types, the selected unit's large card with its skill panel, the free points, save and
// revert, and the two paid resets.
Training& BuildTraining(engine::GameObject& layer);

} // namespace vorlApp::town
