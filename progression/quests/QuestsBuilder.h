#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::progression {

class Quests;

// The fullscreen window "quests", hidden, under the fullscreen layer: the list of quest rows on a
// dark board, the tracking switch, the hint for no quests and the reward popup the rows share.
Quests& BuildQuests(engine::GameObject& layer);

} // namespace vorlApp::progression
