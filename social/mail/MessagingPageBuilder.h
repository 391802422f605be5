#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class MessagingPages;

// The mail window's page "messages", hidden, with its tabs "messages.user", "messages.group" and
// "messages.compose".
MessagingPages& BuildMessagingPage(engine::GameObject& content);

} // namespace vorlApp::social
