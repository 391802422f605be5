#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class VisitorsPage;

// The page "visitors", hidden, under the window's content: the recycling list of visitors with
// its loading and no-data hints.
VisitorsPage& BuildVisitorsPage(engine::GameObject& content);

} // namespace vorlApp::town
