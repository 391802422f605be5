#pragma once

namespace engine {
class GameObject;
}

namespace scene::sound {

class SoundController;

// The game scene's sound: the object "SoundController" with the audio listener and the sources of
// every effect, ambience loop and music track, each on an object named after the sound and
// playing the engine's synthesised clip for it through its channel of the controller's mixer.
SoundController& BuildSoundController(engine::GameObject* parent = nullptr);

} // namespace scene::sound
