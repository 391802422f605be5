#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class Page;
}

namespace vorlApp::social {

// Builds the rankings window "ranking": a tab per leader board.
scene::ui::Page& BuildRankingPage(engine::GameObject& content);

} // namespace vorlApp::social
