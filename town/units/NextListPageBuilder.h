#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class NextListPage;

// The page "nextList", hidden, under the window's content: a column of job rows.
NextListPage& BuildNextListPage(engine::GameObject& content);

} // namespace vorlApp::town
