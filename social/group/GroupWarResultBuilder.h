#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupWarResult;

// The fullscreen window "groupWarResult", hidden, under the overlay's fullscreen layer: the
// overview of an ended war and the details of any war.
GroupWarResult& BuildGroupWarResult(engine::GameObject& layer);

} // namespace vorlApp::social
