#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class GroupPagesController;

// The fullscreen window "group", hidden, under the overlay's fullscreen layer: the frame with its
// title and close button, and the search, create and own group pages.
GroupPagesController& BuildGroupWindow(engine::GameObject& layer);

} // namespace vorlApp::social
