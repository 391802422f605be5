#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class MoneyPage;

// The page "money", hidden, under the window's content object.
MoneyPage& BuildMoneyPage(engine::GameObject& content);

} // namespace vorlApp::town
