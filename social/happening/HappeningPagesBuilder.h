#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class Page;
}

namespace vorlApp::social {

// Builds the happening's window pages: the warm-up and the ranking.
scene::ui::Page& BuildHappeningWarmupPage(engine::GameObject& content);
scene::ui::Page& BuildHappeningRankingPage(engine::GameObject& content);

} // namespace vorlApp::social
