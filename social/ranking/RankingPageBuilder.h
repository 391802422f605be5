#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace engine {
class Prefab;
}

namespace scene::ui {
class Page;
}

namespace vorlApp::social {

// Builds the rankings window "ranking": a tab per leader board.
scene::ui::Page& BuildRankingPage(engine::GameObject& content);

// A tab of the rankings window, its caption sized for six tabs in a row.
engine::Prefab RankingTab(const char* icon, const std::string& captionKey);

class ARankingEntry;
// A player row of a board under root (sized by its parent); `own` is the highlighted own row.
ARankingEntry& BuildRankingRow(engine::GameObject& root, bool own);
// The list's row template of player rows.
engine::Prefab RankingRowTemplate();
// A list of such rows filling the area; returns its data side.
class RankingScroller;
RankingScroller& BuildRankingList(engine::GameObject& area);

} // namespace vorlApp::social
