#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class ChatPagesController;

// The chat window's page "chat", hidden, with its tabs "chat.global" and "chat.group".
ChatPagesController& BuildChatPage(engine::GameObject& content);

} // namespace vorlApp::social
