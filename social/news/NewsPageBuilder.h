#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::social {

class NewsPage;

// The news window's page "news", hidden.
NewsPage& BuildNewsPage(engine::GameObject& content);

} // namespace vorlApp::social
