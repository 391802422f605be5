#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class SupportPageLB;

// The page "support", hidden, under the window's content.
SupportPageLB& BuildSupportPage(engine::GameObject& content);

} // namespace vorlApp::store
