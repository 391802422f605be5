#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class ComposeMessagePage;

// The composer tab "messages.compose", hidden.
ComposeMessagePage& BuildComposeMessagePage(engine::GameObject& parent);

} // namespace vorlApp::social
